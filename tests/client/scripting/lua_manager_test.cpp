/*
 * Starts the script system on Lua sources written as strings and checks what ran, in what order
 * and with which errors. The chunks append letters to the Lua global order, so its final text is a
 * trace of the load sequence. LuaManager is one shared instance, which each test starts anew.
 */
#include "client/scripting/lua_manager.h"

#include "client/resources/catalogue/resource_manager.h"
#include "client/scripting/script_calls.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using ScriptHost = ClientFixture;

TEST_F(ScriptHost, RunsTheChunkListAndFindsModulesByTheirLastName) {
    AddBundle("ProtoLua", {{"Shared.lua", "return 'proto'"},
                           {"map_pb.lua", "order = order .. 'm'"},
                           {"a_pb.lua", "order = order .. 'a'"}});
    LoadNow({"ProtoLua"});
    OpenScripts(
        {{"LuaMain.lua",
          "order = '' LuaMain = { GameLuas = function() return { 'B', 'Missing', 'A' } end }"},
         {"A.lua", "order = order .. 'A'"},
         {"B.lua", "order = order .. 'B'"},
         {"Class.lua", "error('the base scripts come first')"},
         {"Shared.lua", "return 'game'"}});
    EXPECT_TRUE(LuaManager::Instance().IsLuaSystemOpen());
    ExpectTrue(
        {"require('some.folder.Shared') == 'game'", "require('cjson.safe').decode('[1]')[1] == 1"});
    ExpectErrors({{"require('Nowhere')", "Nowhere"}});

    LuaManager::Instance().InitProtoLua();
    // GameLuas names B before A, and a module that does not exist is passed over between them.
    // InitProtoLua then runs the _pb chunks in bundle order, m before a, so the trace is BA
    // followed by ma.
    EXPECT_EQ(Eval("order"), Value("BAma"));
    EXPECT_FALSE(ResourceManager::Instance().HasResource("ProtoLua"));
}

TEST_F(ScriptHost, FailedStartLeavesTheScriptsClosedToCallFunctionAlone) {
    // M is set before the chunk fails, so InvokeFunction can still reach F: 1 + 1 gives 2, and the
    // second result is dropped.
    OpenScripts(
        {{"LuaMain.lua", "M = { F = function(x) return x + 1, 'more' end } error('broken')"}});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
    EXPECT_EQ(LuaUtils::CallFunction("M", "F", {1}), std::nullopt);
    EXPECT_EQ(LuaUtils::InvokeFunction<int>("M", "F", 1), 2);
    EXPECT_FALSE(LuaUtils::InvokeFunction<bool>("M", "Missing"));
    EXPECT_EQ(CountLogged("M.Missing"), 1);
}

TEST_F(ScriptHost, OldFrameFunctionsRunUntilTheNextStart) {
    OpenScripts({{"LuaMain.lua", "LuaMain = { Update = function() print('tick') end }"}});
    LuaManager::RelaodInstance();
    LuaUtils::LuaUpdate();
    EXPECT_EQ(CountLogged("tick"), 1);
    ExpectTrue({"LuaMain == nil"});
}

TEST_F(ScriptHost, RunsLooseFilesInDevelopmentMode) {
    // This file has to run first: it sets order to p, and Deep.lua could not append to nil.
    WriteFile("package/Scripts/LuaPB/a_pb.lua", "order = 'p'");
    WriteFile("package/Scripts/Lua/LuaMain.lua",
              "LuaMain = { GameLuas = function() return { 'Deep' } end }");
    WriteFile("package/Scripts/Lua/views/Deep.lua", "order = order .. 'd'");
    LuaManager::Instance().InitLuaEditor();
    EXPECT_EQ(Eval("order"), Value("pd"));
}

} // namespace

} // namespace tarnwick
