/*
 * Boots the client on a sample package and follows it from the first load step to running scripts.
 * Further tests cover failures in scripts and package files, configured flags and stored
 * preferences, a restart, and hot fixes that swap the script runtime and reload bundles. They work
 * through shared singletons, so settings have to be in place before the start, and the tests
 * advance the program until a condition holds.
 */
#include "base/type_name.h"
#include "client/core/boot/game.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/core/msg_cmd.h"
#include "client/fx/sound/sound_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/scripting/lua_manager.h"
#include "engine/device/preferences.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "support/client/sample_fixture.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using StartUp = SampleFixture;

TEST_F(StartUp, GoesThroughItsStepsToRunningScripts) {
    Boot();
    std::vector<int> steps;
    ASSERT_TRUE(RunUntil([&] {
        const Global& global = Global::Instance();
        // Only changes are recorded, so a step that lasts many frames appears once. Step 1 never
        // shows here, since the condition does not see it between frames.
        if (steps.empty() || steps.back() != global.loadStep) steps.push_back(global.loadStep);
        return global.isFinish;
    }));
    EXPECT_THAT(steps, ElementsAre(0, 2, 3, 4, 5));
    EXPECT_TRUE(Global::Instance().isRelease);

    // The components come in the order of the start, and a release build adds no console and no
    // frame-rate meter.
    std::vector<std::string> components;
    // Dereferencing inside typeid gives the component's actual class, not the Component base.
    for (const Ref<Component>& component : Game::Instance().Owner().GetComponents<Component>())
        components.push_back(TypeName(typeid(*component)));
    EXPECT_THAT(components,
                ElementsAre("Game", "ExtendManager", "ORIXInterface", "ChangeSceneManager",
                            "CaptureManager", "HeadIconManager", "DynamicFontTextureRebuildTracker",
                            "LogReportManager", "BattleRecordLoadManager"));
    EXPECT_EQ(Preferences::Instance().GetString("Language"), "English");

    RunLua(R"(
        calls = ""
        require("core.Frame").updates:Add(function() calls = calls .. "u" end)
        require("core.Frame").lateUpdates:Add(function() calls = calls .. "l" end)
        require("core.Bus").Listen(777, function(text) calls = calls .. text end))");
    Message::Instance().Send(777, {"m"});
    RunFrames(2);
    // The message arrives before the first frame, and each of the two frames then runs its update
    // handler before its late one: "m", "ul", "ul".
    EXPECT_EQ(Eval("calls"), Value("mulul"));
}

TEST_F(StartUp, ScriptErrorIsLoggedWithItsTracebackAndTheNextFrameRuns) {
    Start();
    RunLua(R"(
        frames = 0
        require("core.Frame").updates:Add(function()
            frames = frames + 1
            assert(frames > 1, "too early")
        end))");
    // The first call sets frames to 1 and fails its assertion. The handler must stay registered,
    // so that the next frame raises the count to 2.
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too early")));
    const auto entry = std::ranges::find(log, LogType::Exception, &LogEntry::type);
    ASSERT_NE(entry, log.end());
    EXPECT_THAT(entry->trace, HasSubstr("Handlers"));
    RunFrames();
    EXPECT_EQ(Eval("frames"), Value(2));
}

TEST_F(StartUp, BrokenPackageEndsTheProgramWithOneLine) {
    const struct {
        const char *file, *from, *to, *line;
    } cases[] = {
        {"GameConfig.txt", R"("isUseSdk": "0")", R"("isUseSdk": "no")", "GameConfig.txt: isUseSdk"},
        {"GameConfig.txt", "{", "{{", "GameConfig.txt: parse error"},
        {"Version.txt", "\"version\"", "\"edition\"", "Version.txt: \"version\" is missing"},
    };
    // Every case starts anew and puts the file back at the end by swapping the two texts, so one
    // case's damage does not reach the next. The edit has to come before Boot, which reads the
    // package.
    for (const auto& [file, from, to, line] : cases) {
        Restart();
        EditPackage(file, from, to);
        Boot();
        // This must be an assertion: an empty exit status also compares unequal to 0, so the next
        // check alone would pass while the program still ran.
        ASSERT_TRUE(RunUntil([] { return Application::Instance().ExitStatus().has_value(); }));
        EXPECT_NE(Application::Instance().ExitStatus(), 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(line)));
        EditPackage(file, to, from);
    }
}

TEST_F(StartUp, AppliesFlagsAndStoredSwitches) {
    EditPackage("GameConfig.txt", R"("isUseSdk": "0")",
                R"("isUseSdk": 2, "isLog": 1, "isDownLoadPackage": "")");
    // Stored before Start, so that the start finds them. Music at 0 switches off the sound as
    // well, as checked below.
    Preferences::Instance().SetInt("Music", 0);
    Preferences::Instance().SetInt("FrameRate", 30);
    Start();
    const Global& global = Global::Instance();
    EXPECT_FALSE(global.isUseSdk || global.isLog);
    EXPECT_TRUE(global.isDownLoadPackage);
    EXPECT_FALSE(SoundManager::Instance().IsMusic() || SoundManager::Instance().IsSound());

    Application& application = Application::Instance();
    // A pause lowers the target rate to 2, and resuming has to bring back the stored 30 instead of
    // a default.
    application.SetPaused(true);
    EXPECT_EQ(application.targetFrameRate, 2);
    application.SetPaused(false);
    EXPECT_EQ(application.targetFrameRate, 30);
}

TEST_F(StartUp, HotFixReplacesTheRuntimeAndARestartKeepsIt) {
    Start();
    RunLua("mark = 1");
    Message::Instance().Send(MsgCMD::InitLoadFromRestartGame);
    // The flag is still set from the first start. Without this reset the wait below would end at
    // once, before the restart had done anything.
    Global::Instance().isFinish = false;
    ASSERT_TRUE(RunUntil([] { return Global::Instance().isFinish; }));
    EXPECT_EQ(Eval("mark"), Value(1));

    LoadManager::Instance().AddReloadHotFile("Sound");
    Message::Instance().Add(MsgCMD::ReloadHotFix, Game::Instance());
    // The message is sent by a script of the very runtime that the hot fix closes, so the closing
    // happens while that script is still on the stack.
    RunLua("LuaUtils.SendMessage(1015)");
    EXPECT_FALSE(LuaManager::Instance().IsLuaSystemOpen());
    // The first entry for this bundle comes from the normal start, so the second marks the reload.
    // The new runtime has LuaMain again but has lost mark.
    ASSERT_TRUE(RunUntil([&] { return CountLogged("加载成功 resource= GameRes/Sound.ab") == 2; }));
    EXPECT_TRUE(LuaManager::Instance().IsLuaSystemOpen());
    ExpectTrue({"mark == nil", "LuaMain ~= nil"});
}

TEST_F(StartUp, HotFixTakesTheViewsLastAmongTheChangedBundles) {
    struct LoadWatch : IMessage {
        void RecvMsg(int, const Args& data) override { ids.push_back(data.at(0).ToText()); }
        std::vector<std::string> ids;
    } loaded;
    const std::vector<std::string> changed = {"View", "MainUI", "Sound"};
    // Returns a count that serves as a truth value; the names in changed are distinct, so it is 0
    // or 1.
    const auto isChanged = [&](const std::string& id) { return std::ranges::count(changed, id); };

    Start();
    // The queue takes interface bundles first, so let another be one.
    ResourceManager::Instance().Find("MainUI")->priority =
        ResourceManager::Instance().Find("View")->priority;
    for (const std::string& id : changed) LoadManager::Instance().AddReloadHotFile(id);
    Message::Instance().Add(MsgCMD::ReloadHotFix, Game::Instance());
    Message::Instance().Add(MsgCMD::LoadComplete, loaded);
    // Remembers where the log stands, so that removals from before the hot fix are left out below.
    const std::size_t logged = log.size();
    Message::Instance().Send(MsgCMD::ReloadHotFix);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count_if(loaded.ids, isChanged) == 3; }));

    constexpr std::string_view removal = "RemoveResource ";
    std::vector<std::string> unloaded;
    for (const LogEntry& entry : std::span(log).subspan(logged)) {
        if (!entry.condition.starts_with(removal)) continue;
        const std::string id = entry.condition.substr(removal.size());
        if (isChanged(id)) unloaded.push_back(id);
    }
    // View was added first but is unloaded last, while the others keep their order. Loading then
    // goes by priority: MainUI and View now share one and come in the order of unloading, both
    // ahead of Sound.
    EXPECT_THAT(unloaded, ElementsAre("MainUI", "Sound", "View"));
    // Other bundles may report completion too, so they are dropped before the order is compared.
    std::erase_if(loaded.ids, [&](const std::string& id) { return !isChanged(id); });
    EXPECT_THAT(loaded.ids, ElementsAre("MainUI", "View", "Sound"));
}

} // namespace

} // namespace tarnwick
