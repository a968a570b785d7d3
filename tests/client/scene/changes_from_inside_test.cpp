#include "base/clock.h"
#include "client/core/database_manager.h"
#include "client/net/session/connect_server_manager.h"
#include "client/net/session/wait_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "scene_changes.h"

namespace tarnwick {

namespace {

/// Scripts that act from a change's own callbacks, each hooked once as a game's script may. The
/// change that the callback belongs to goes on, or gives way to the one that the script began.
struct ChangesFromInside : OverlappingChanges {
    /// `function` runs `action` once, after its own work.
    void HookOnce(std::string_view function, std::string_view action) {
        RunLua(fmt::format(R"(
            local call = {0}
            {0} = function(...)
                {0} = call
                call(...)
                {1}
            end)",
                           function, action));
    }

    /// The castle has been left, so a new age brings no change.
    void ExpectANewAgeChangesNothing() {
        ASSERT_NE(State(), SceneState::Castle);
        const std::string scene = SceneLoader::Instance().CurrentName();
        switches = 0;
        RunLua("LuaUtils.SendMessage(1014, {})");
        RunFrames(5);
        EXPECT_EQ(switches, 0);
        EXPECT_FALSE(Manager().isChange);
        EXPECT_EQ(SceneLoader::Instance().CurrentName(), scene);
    }

    bool IsLoggedInAgain(int connections) {
        return server.Game().CountConnections() > connections &&
               DatabaseManager::Instance().Player().HasLogIn() &&
               !ConnectServerManager::Instance().IsRestarting() &&
               !WaitManager::Instance().IsWaiting();
    }
};

/// The castle's teardown, from a new age (1014), does what a game's script may do there.
TEST_F(ChangesFromInside, AScriptThatActsFromTheCastlesTeardown) {
    const struct {
        const char* action;
        const char* calls;
        int state;
    } rows[] = {
        // The change that the teardown begins goes on; the castle is not rebuilt under it.
        {"LuaDBHelper.SetSceneState(3)", "LuaUtils.SendMessage(1014, {})", SceneState::Map},
        {"LuaDBHelper.SetSceneState(99)",
         "LuaUtils.SendMessage(1014, {}) LuaDBHelper.SetSceneState(3) "
         "LuaUtils.SendMessage(1014, {})",
         SceneState::Map},
    };
    for (const auto& [action, calls, state] : rows) {
        SCOPED_TRACE(action);
        HookOnce("SceneManager.ExitCastleScene", action);
        RunLua(calls);
        ASSERT_NO_FATAL_FAILURE(Settle());
        ExpectSettledIn(state);
        ExpectANewAgeChangesNothing();
        ReturnToCastle();
    }
    EXPECT_EQ(CountLogged("no scene state has the number 99"), 1);
}

/// A reload from the castle's teardown goes on: a new connection, logged in, back in the castle.
TEST_F(ChangesFromInside, AReloadFromTheCastlesTeardown) {
    HookOnce("SceneManager.ExitCastleScene", "LuaUtils.ReloadGame()");
    const int connections = server.Game().CountConnections();
    RunLua("LuaUtils.SendMessage(1014, {})");
    ASSERT_TRUE(RunUntil([&] { return IsLoggedInAgain(connections) && State() == 2; }, curtainStep))
        << "in state " << State() << " on " << SceneLoader::Instance().CurrentName();
    ASSERT_NO_FATAL_FAILURE(Settle());
    ExpectSettledIn(SceneState::Castle);
}

/// A teardown that raises: its error is logged with its traceback and goes no further than the
/// step that raised. The rest of the teardown runs, and a new age builds the castle again.
TEST_F(ChangesFromInside, ATeardownThatRaises) {
    HookOnce("SceneManager.ExitCastleScene", "error('raised on purpose')");
    switches = 0;
    EXPECT_EQ(Eval("pcall(LuaUtils.SendMessage, 1014, {})"), true)
        << "the error reached the sender";
    ASSERT_NO_FATAL_FAILURE(Settle());
    ExpectSettledIn(SceneState::Castle);
    EXPECT_EQ(switches, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("raised on purpose")));
    ExpectLoggedOnceWithTraceback("raised on purpose");
    log.clear();

    // Each step of a teardown on its own: the views of the scene go with it however its script
    // ends.
    const struct {
        const char* function;
        const char* from;
    } raising[] = {
        {"SceneManager.ExitCastleScene", ""},
        {"SceneManager.ExitMapScene", "LuaDBHelper.SetSceneState(3)"},
    };
    for (const auto& [function, from] : raising) {
        SCOPED_TRACE(function);
        if (*from) Overlap(from, {}, "", SceneState::Map, 1);
        ASSERT_TRUE(IsShown(WindowName::MainView));
        HookOnce(function, "error('raised on purpose')");
        Overlap("LuaDBHelper.SetSceneState(4)", {}, "", SceneState::MiniMap, 1);
        EXPECT_FALSE(IsShown(WindowName::MainView));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("raised on purpose")));
        ReturnToCastle();
    }
}

/// A listener of the curtain's close that begins a change and then takes the curtain away: the
/// curtain's hold holds while it announces its close, and the new change ends on its scene.
TEST_F(ChangesFromInside, AChangeAndAHideFromTheCurtainsClose) {
    RunLua(R"(
        require("core.Bus").Listen(9060, function()
            if closeAction then
                local action = closeAction
                closeAction = nil
                LuaDBHelper.SetSceneState(4)
                action()
            end
        end))");
    for (const char* action : {"Hide", "Destroy"}) {
        SCOPED_TRACE(action);
        RunLua(fmt::format("closeAction = function() UIManager.Instance:{}('ChangeSceneView') end",
                           action));
        Overlap("LuaDBHelper.SetSceneState(3)", {}, "", SceneState::MiniMap, 2);
        ReturnToCastle();
    }
    EXPECT_EQ(CountLogged("ChangeSceneView cannot be hidden now"), 2);
}

/// The map's start raises before the scripts' own start has run, while the last scene's stage is
/// still up: that error is the only one.
TEST_F(ChangesFromInside, AMapWhoseStartRaisesBeforeItsWork) {
    Overlap("LuaDBHelper.SetSceneState(5)", {}, "", SceneState::ServerList, 1);
    RunLua(R"(
        local path = "SceneManager.EnterMapScene"
        local call = heardCalls[path]
        heardCalls[path] = function()
            heardCalls[path] = call
            error("raised on purpose")
        end)");
    Overlap("LuaDBHelper.SetSceneState(3)", {}, "", SceneState::Map, 1);
    RunFrames(5);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("raised on purpose")));
    ReturnToCastle();
}

/// A battle entered while the bars rest closed from a move to the map asks the time of day once.
TEST_F(ChangesFromInside, TheTimeOfDayIsAskedOncePerChange) {
    RunLua(R"(
        dayAsked = 0
        local call = LuaHelper.IsDayOrNight
        LuaHelper.IsDayOrNight = function(...)
            dayAsked = dayAsked + 1
            return call(...)
        end)");
    // Once with the battle's bundles to load, and once with nothing left to load.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        RunLua("dayAsked = 0");
        Overlap("LuaDBHelper.SetSceneState(3)", {When::Phase::CurtainClosed},
                "LuaDBHelper.SetSceneState(6)", SceneState::Battle, 1);
        EXPECT_EQ(Eval("dayAsked"), 1);
        ReturnToCastle();
    }
}

/// The world map's bundle is still being read when its state is entered again: the change waits
/// for it, and asks for the scene once it is in.
TEST_F(ChangesFromInside, AChangeWaitsForABundleThatIsStillBeingRead) {
    const LoadManager::Ids* map = LoadManager::Instance().GetResGroup("Map");
    ASSERT_NE(map, nullptr);
    HoldReads(*map);
    RunLua("LuaDBHelper.SetSceneState(3)");
    ASSERT_NO_FATAL_FAILURE(Wait({When::Phase::CurtainClosed}));
    RunLua("LuaDBHelper.SetSceneState(4) LuaDBHelper.SetSceneState(3)");
    RunFrames(20);
    EXPECT_EQ(SceneLoader::Instance().CurrentName(), "MC_b_d") << "a scene went up in place";
    ReleaseReads();
    ASSERT_NO_FATAL_FAILURE(Settle());
    ExpectSettledIn(SceneState::Map);
    EXPECT_EQ(CountLogged("cannot be loaded"), 0);
}

/// A scene's script starts in the frame in which its scene is put up, so that a change that
/// begins in any frame after that takes it down again.
TEST_F(ChangesFromInside, AScenesScriptStartsAsTheSceneGoesUp) {
    for (const int state : {SceneState::Map, SceneState::Battle}) {
        SCOPED_TRACE(state);
        RunLua(fmt::format("LuaDBHelper.SetSceneState({})", state));
        ASSERT_TRUE(RunUntil([&] {
            Clock::Instance().Advance(curtainStep);
            return SceneLoader::Instance().CurrentName() == SceneOf(state).scenes.front();
        }));
        EXPECT_EQ(Eval("heard[#heard]"), fmt::format("Enter {}", SceneOf(state).script));
        // A change in the first frame that the scene is up.
        RunLua("LuaDBHelper.SetSceneState(2)");
        ASSERT_NO_FATAL_FAILURE(Settle());
        ExpectSettledIn(SceneState::Castle);
    }
}

/// A battle that overtakes the alliance war while the war's loading view is up: the back action
/// in the battle, from the curtain's close or once it has gone, does not bring that view back.
TEST_F(ChangesFromInside, TheBackActionDoesNotReturnToALoadingViewThatAChangeTookAway) {
    RunLua(R"(
        require("core.Bus").Listen(9060, function()
            if backOnClose then
                backOnClose = false
                UIManager.Instance:Back()
            end
        end))");
    for (const bool isFromInside : {true, false}) {
        SCOPED_TRACE(isFromInside ? "from the curtain's close" : "after the change");
        ResourceManager::Instance().RemoveResource("WorldMap", true);
        RunLua(fmt::format("backOnClose = {}", isFromInside));
        Overlap("SceneManager.Go(7) SceneManager.GoToBattle(false)", {}, "", SceneState::Battle, 1);
        RunLua("UIManager.Instance:Back()");
        RunFrames(5);
        EXPECT_FALSE(IsShown(WindowName::LoadingView));
        ReturnToCastle();
    }
}

} // namespace

} // namespace tarnwick
