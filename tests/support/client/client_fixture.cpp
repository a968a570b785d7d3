/*
 * Brings up the client's managers by hand on top of a bare engine and gives tests short ways to
 * fill the package. The constructor makes a host object, initialises the managers on it, builds
 * the interface root and subscribes one step that updates the managers. `AddText` and `AddBundle`
 * write a file and register it in the catalogue, and `LoadNow` runs frames until the load queue
 * calls back. `OpenScripts` joins these: it packs and loads the two Lua bundles and only then
 * initialises the script manager.
 */
#include "support/client/client_fixture.h"

#include "base/files.h"
#include "base/zip.h"
#include "client/core/global.h"
#include "client/core/timer_manager.h"
#include "client/fx/sound/sound_manager.h"
#include "client/fx/widget_ani/ani_play_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/loading/http_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/scene/states/change_scene_manager.h"
#include "client/scripting/lua_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "support/base/build_paths.h"
#include "widgets/core/widget_root.h"
#include "widgets/input/pointer_camera.h"

namespace tarnwick {

namespace {

// Each message is kept as a table of its arguments, so a call with ("a", 1) as the first message
// makes `heard[1]` equal to {"a", 1}.
constexpr const char* defaultBootChunk = R"(
    LuaMain = { GameLuas = function() return {} end }
    heard = {}
    SceneManager = { TransmitGlobalMessage = function(...) table.insert(heard, { ... }) end })";

// The extension brings its own dot: "Icons" and ".ab" give the file "Icons.ab" and the catalogue
// entry "Icons".
ResourceEntry AddFile(const std::filesystem::path& package, const std::string& id,
                      const std::string& extension, std::string_view bytes) {
    WriteWholeFile(package / (id + extension), bytes);
    return ResourceManager::Instance().Add(id, "", extension);
}

/// As the sample's boot scene has it.
void MakeInterfaceRoot() {
    SceneObject& root = SceneObject::Create("UI Root");
    root.SetLayer(Layers::ui);
    root.AddComponent<WidgetRoot>();
    for (const char* name : {"PerspectCamera", "Camera"}) {
        Camera& camera = *SceneObject::Create(name, root.GetNode()).AddComponent<Camera>();
        camera.cullingMask = LayerMask::Only(Layers::ui);
        camera.clear = Camera::Clear::Depth;
        camera.depth = 10;
    }
    Camera& camera = *UIManager::Instance().UICamera();
    camera.isOrthographic = true;
    camera.GetNode().SetLocalPosition({0, 0, -7000});
    // `Gestures::ScreenPointOf` accepts only a camera whose owner has this component, so clicks on
    // interface objects depend on it.
    camera.Owner().AddComponent<PointerCamera>();

    Global& global = Global::Instance();
    global.deviceWidth = global.designWidth;
    global.deviceHeight = global.deviceRealyHeight = global.designHeight;
}

} // namespace

ClientFixture::ClientFixture(EngineOptions engineOptions)
    : EngineFixture(std::move(engineOptions)) {
    looper = SceneObject::Create("GameLooper").GetNode();
    // The managers are initialised on this node, so it has to outlive a change of scene.
    looper->Owner().KeepAcrossScenes();
    looper->Owner().AddComponent<ChangeSceneManager>();
    HttpManager::Instance().Init(*looper);
    LoadManager::Instance().Init(*looper);
    SoundManager::Instance().Init(*looper);
    MakeInterfaceRoot();
    Tick([] {
        HttpManager::Instance().Update();
        SoundManager::Instance().Update();
        AniPlayManager::Instance().Update();
        TimerManager::Instance().Update();
        LoadManager::Instance().Update();
        UIManager::Instance().Update();
    });
}

void ClientFixture::UseSampleBuiltins() {
    using enum std::filesystem::copy_options;
    // Files that a test has already written there stay as they are, because existing ones are
    // skipped.
    copy(BuildPaths::Sample() / "package/Builtin", options.packageFolder / "Builtin",
         recursive | skip_existing);
}

LuaRuntime& ClientFixture::Lua() {
    return LuaManager::Instance().Lua();
}

void ClientFixture::Tick(std::function<void()> step) {
    // The subscription is kept with the fixture. The members of this class are destroyed before
    // the base destructor stops the engine, so no step outlives the frame loop's engine.
    ticks.push_back(FrameLoop::Instance().On(FramePhase::Input, std::move(step)));
}

ResourceEntry ClientFixture::AddText(const std::string& id, std::string_view text) {
    return AddFile(options.packageFolder, id, ".txt", text);
}

ResourceEntry ClientFixture::AddBundle(const std::string& id, const Files& files,
                                       ResourceType type) {
    Files listed = files;
    if (type == ResourceType::Object) {
        std::vector<std::string> names;
        for (const auto& [file, bytes] : files) {
            // The name ends at the first dot: "Icon.big.png" is listed as "Icon". Without a dot
            // the whole file name is taken.
            names.push_back(fmt::format(R"({{"name": "{}"}})", file.substr(0, file.find('.'))));
        }
        // The files A.json and B.json give "datas" the two objects named A and B, in the sorted
        // order of the map.
        listed["manifest.json"] =
            fmt::format(R"({{"type": "AssetAB", "datas": [{}]}})", fmt::join(names, ","));
    }
    const ResourceEntry entry = AddFile(options.packageFolder, id, ".ab", MakeZip(listed));
    // `AddFile` registers the entry without a type, so it is set here, before anything can load
    // the bundle.
    entry->resType = type;
    return entry;
}

void ClientFixture::LoadNow(const std::vector<std::string>& ids) {
    // The callback shares ownership of the flag, so a load that ends after the wait has timed out
    // still writes to living memory. It starts as false.
    const auto isDone = std::make_shared<bool>();
    LoadManager::Instance().Load(ids, [isDone] { *isDone = true; });
    ASSERT_TRUE(RunUntil([&] { return *isDone; }));
}

void ClientFixture::OpenScripts(Files gameLua) {
    Files base;
    for (const auto& file :
         std::filesystem::directory_iterator(BuildPaths::Content() / "bundles/BaseLua")) {
        base[file.path().filename()] = ReadWholeFile(file);
    }
    // `emplace` leaves an existing key alone, so a test's own LuaMain.lua wins over the default.
    gameLua.emplace("LuaMain.lua", defaultBootChunk);
    AddBundle("BaseLua", base);
    AddBundle("GameLua", gameLua);
    LoadNow({"BaseLua", "GameLua"});
    LuaManager::Instance().Init();
}

} // namespace tarnwick
