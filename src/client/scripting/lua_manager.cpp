/*
 * Starts the Lua scripts and holds the runtime that they run in. `Init` opens the native modules
 * and binds the classes once per runtime, then runs the base script, the boot chunk and the chunks
 * that the boot chunk names. Script source comes through `modules`, so a bundle has to be
 * registered there before a script asks for a module in it. `Dispose` drops the runtime, and the
 * next call of `Lua` makes another.
 */
#include "client/scripting/lua_manager.h"

#include "base/log.h"
#include "binding/modules/modules.h"
#include "client/core/utils/debug_tools_utils.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/scripting/facade/bindings.h"
#include "client/scripting/script_calls.h"
#include "engine/assets/bundle.h"

namespace tarnwick {

namespace {

constexpr const char* timingKey = "LuaInitCost";
constexpr const char* bootChunk = "LuaMain";

/// The protocol modules that the others build on.
constexpr std::string_view aheadLoadPbNameList[] = {
    "common_protos_pb", "battle_common_pb", "common_pb", "map_pb",
    "battle_pb",        "war_common",       "report_pb"};

} // namespace

void LuaManager::Init() {
    DebugToolsUtils::StartRecordCostTime(timingKey);

    // A restart of the start-up chain runs the scripts again in the runtime that they have.
    if (!std::exchange(isPrepared, true)) {
        // The native modules and classes go in before the first script, whose top-level code may
        // already use them.
        OpenLibs();
        DebugToolsUtils::LogStepTime(timingKey, "OpenLibs");
        Lua().Bind(BindEverything);
        DebugToolsUtils::LogStepTime(timingKey, "Bind");
    }
    // Whatever stops the scripts, the start-up chain goes on without them.
    try {
        StartScripts();
    } catch (const Error& error) {
        Log::Write({error.what(), error.Trace(), LogType::Error});
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
    }
}

void LuaManager::RelaodInstance() {
    Instance().Dispose();
}

LuaRuntime& LuaManager::Lua() {
    if (!lua) {
        lua = std::make_unique<LuaRuntime>();
        // Module loads by scripts end in `ModuleReader::Read`. The lambda captures nothing and
        // asks for the instance at each call.
        lua->SetModuleReader([](const std::string& path) { return Instance().modules.Read(path); });
    }
    return *lua;
}

void LuaManager::OpenLibs() {
    for (const NativeModule& module : {Modules::pb, Modules::structs, Modules::lpeg})
        Lua().OpenModule(module);
    OpenLuaSocket();
    OpenCJson();
}

void LuaManager::OpenLuaSocket() {
    Lua().OpenModule(Modules::socketCore);
    Lua().PreloadModule(Modules::socketCore);
}

void LuaManager::OpenCJson() {
    Lua().OpenModule(Modules::cjson);
    Lua().OpenModule(Modules::cjsonSafe);
}

void LuaManager::StartScripts() {
    const Ref<Bundle> base = ResourceManager::Instance().GetBundle(Modules::baseBundle);
    if (!base) return;
    // `Require` on the next line reads through `modules`, so the bundle is registered first.
    modules.AddSearchBundle(Modules::baseBundle, base);
    Lua().Require(Modules::baseScript);
    InitGameLua();
    LuaUtils::Init();
    // This comes last, so an exception above skips it. `CallFunction` returns nothing while the
    // flag is false.
    isLuaSystemOpen = true;
}

void LuaManager::InitGameLua() {
    const ResourceManager& resources = ResourceManager::Instance();
    // The protocol bundle is only registered here; its modules are read when a script asks for
    // them.
    if (const Ref<Bundle> protocol = resources.GetBundle("ProtoLua"))
        modules.AddSearchBundle("ProtoLua", protocol);
    const Ref<Bundle> game = resources.GetBundle("GameLua");
    if (!game) return;
    modules.AddSearchBundle("GameLua", game);

    // The boot chunk must run first, because `AskForChunkNames` calls its function "GameLuas".
    if (!RunAsset(*game, bootChunk, bootChunk)) return;
    DebugToolsUtils::LogStepTime(timingKey, "DoString LuaMain");
    for (const std::string& name : AskForChunkNames()) RunAsset(*game, name, "LuaState");
    DebugToolsUtils::LogStepTime(timingKey, "DoString GameLuas");
}

void LuaManager::InitProtoLua() {
    const Ref<Bundle> protocol = ResourceManager::Instance().GetBundle("ProtoLua");
    if (!protocol) return;
    // These run in the order of the list. The loop below skips them, so that none runs twice.
    for (std::string_view name : aheadLoadPbNameList) RunAsset(*protocol, name, name);
    for (const std::string& name : protocol->AssetNames()) {
        if (std::ranges::count(aheadLoadPbNameList, name) > 0) continue;
        Log::Info("加载 {}", name);
        RunAsset(*protocol, name, name);
    }
    ResourceManager::Instance().RemoveResource("ProtoLua", true);
}

void LuaManager::InitLuaEditor() {
    modules.isBundleMode = false;
    // Bundle mode comes back even when a script throws; otherwise later reads would still go to
    // the loose files.
    const ScopeExit restore = [this] { modules.isBundleMode = true; };
    FileUtils::AddLuaSearchFile(*this);

    const std::string protocolFolder = FileUtils::StreamingAssetsPath("Scripts/LuaPB");
    for (const std::string& file : FileUtils::GetFiles(protocolFolder, ".lua", "")) {
        Lua().Run(FileUtils::ReadFile(file), file);
    }
    const auto runFile = [this](const std::string& name) {
        if (const std::optional<std::string> source = modules.Read(name)) Lua().Run(*source, name);
    };
    runFile(bootChunk);
    std::ranges::for_each(AskForChunkNames(), runFile);
}

void LuaManager::Dispose() {
    // With `isPrepared` cleared, the next `Init` opens and binds everything again. `modules` keeps
    // its bundles and search paths.
    isPrepared = isLuaSystemOpen = false;
    lua = nullptr;
}

bool LuaManager::RunAsset(Bundle& bundle, std::string_view name, std::string_view chunkName) {
    const std::optional<std::string> source = ModuleReader::TakeText(bundle, name);
    // The result tells only whether the text was found, not what the script did.
    if (source) Lua().Run(*source, chunkName);
    return source.has_value();
}

std::vector<std::string> LuaManager::AskForChunkNames() {
    return LuaUtils::InvokeFunction<std::vector<std::string>>(bootChunk, "GameLuas");
}

} // namespace tarnwick
