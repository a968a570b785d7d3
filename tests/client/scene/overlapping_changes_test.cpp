#include "base/clock.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/net/session/connect_server_manager.h"
#include "client/net/session/wait_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/scene/states/change_scene_manager.h"
#include "client/scene/states/fsm.h"
#include "client/scene/states/game_state.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/scene/scene_loader.h"
#include "scene_changes.h"
#include "support/client/sample_fixture.h"

namespace tarnwick {

namespace {

TEST_F(OverlappingChanges, TheLatestChangeWins) {
    Table(
        {"LuaDBHelper.SetSceneState(4)"}, [](int) { return 4; }, true);
}

TEST_F(OverlappingChanges, AChangeBackToTheCastleWins) {
    Table(
        {"LuaDBHelper.SetSceneState(2)"}, [](int) { return 2; }, true);
}

TEST_F(OverlappingChanges, TheBackActionDoesNotStopAChange) {
    Table(
        {"UIManager.Instance:Back()"}, [](int first) { return first; }, false);
}

TEST_F(OverlappingChanges, NeitherDoesAScriptsHideOfTheCurtain) {
    Table(
        {"UIManager.Instance:Hide('ChangeSceneView')",
         "UIManager.Instance:Destroy('ChangeSceneView')"},
        [](int first) { return first; }, false);
    EXPECT_GT(CountLogged("ChangeSceneView cannot be hidden now"), 0);
}

TEST_F(OverlappingChanges, ABundleLoadKeepsTheChangesCallbackAndItsOwn) {
    RunLua("loaded = 0");
    std::vector<std::string> loads;
    for (const char* bundle : {"Soldier", "Sound", "NoSuchBundle"})
        loads.push_back(
            fmt::format("LuaUtils.Load('{}', function() loaded = loaded + 1 end)", bundle));
    Table(
        loads, [](int first) { return first; }, false);
    EXPECT_EQ(Eval("loaded"), 3 * std::ssize(everyWhen));
}

TEST_F(OverlappingChanges, TheNamedPaths) {
    const struct {
        const char* first;
        int frames;
        const char* second;
        int state;
    } paths[] = {
        // The map's bundles are still to load, so the castle and the alliance war show the loading
        // view in place of the curtain.
        {"LuaDBHelper.SetSceneState(3) LuaDBHelper.SetSceneState(2)", 1,
         "LuaDBHelper.SetSceneState(4)", 4},
        {"LuaDBHelper.SetSceneState(7)", 0, "LuaDBHelper.SetSceneState(6)", 6},
        {"LuaDBHelper.SetSceneState(5)", 1, "LuaDBHelper.SetSceneState(4)", 4},
        {"LuaDBHelper.SetSceneState(4)", 2, "LuaDBHelper.SetSceneState(6)", 6},
        {"SceneManager.Go(4)", 0, "LuaDBHelper.SetSceneState(2)", 2},
        {"LuaDBHelper.SetSceneState(3)", 0, "LuaDBHelper.SetSceneState(5)", 5},
        {"SceneManager.Go(4)", 2, "UIManager.Instance:Back()", 4},
        {"LuaDBHelper.SetSceneState(7)", 1, "LuaUtils.Load('Soldier', function() end)", 7},
        {"LuaDBHelper.SetSceneState(3)", 1, "LuaUtils.Load('Soldier', function() end)", 3},
    };
    for (const auto& [first, frames, second, state] : paths) {
        Overlap(first, {When::Phase::Frames, frames}, second, state, 1);
        ReturnToCastle();
    }

    // From the map, back to the castle with a bundle load in the same frame; then on again.
    RunLua("LuaDBHelper.SetSceneState(3)");
    Settle();
    Overlap("LuaDBHelper.SetSceneState(2)", {}, "LuaUtils.Load('Soldier', function() end)", 2, 1);
    Overlap("SceneManager.Go(3)", {}, "", 3, 1);
    ReturnToCastle();
}

/// A second change begun by a script that the first change runs: as it gathers what to load, as
/// the old scene ends, as the new one starts, or as the curtain goes.
TEST_F(OverlappingChanges, AChangeFromInsideACallbackOfTheFirst) {
    const struct {
        const char* hook;
        const char* first;
        int state;
        int switches;
        int opens;
    } hooks[] = {
        {"SceneManager.GatherCastleNeedRes",
         "LuaDBHelper.SetSceneState(4) LuaDBHelper.SetSceneState(2)", 5, 1, 1},
        {"SceneManager.ExitCastleScene", "LuaDBHelper.SetSceneState(4)", 5, 1, 1},
        {"SceneManager.ExitCastleScene", "LuaDBHelper.SetSceneState(3)", 5, 1, 1},
        {"SceneManager.EnterMapScene", "LuaDBHelper.SetSceneState(3)", 5, 2, 1},
        {"SceneManager.EnterBattleNewScene", "SceneManager.GoToBattle(true)", 5, 2, 1},
        // Now the battle has nothing to load, so the curtain sets its pace.
        {"SceneManager.GatherBattleNeedRes", "SceneManager.GoToBattle(true)", 5, 1, 1},
    };
    for (const auto& [hook, first, state, expectedSwitches, expectedOpens] : hooks) {
        RunLua(fmt::format(R"(
            local call = {0}
            {0} = function(...)
                {0} = call
                call(...)
                LuaDBHelper.SetSceneState(5)
            end)",
                           hook));
        Overlap(first, {}, "", state, expectedSwitches, expectedOpens);
        ReturnToCastle();
    }

    RunLua(R"(
        require("core.Bus").Listen(9060, function()
            if not changed then
                changed = true
                LuaDBHelper.SetSceneState(4)
            end
        end))");
    Overlap("LuaDBHelper.SetSceneState(3)", {}, "", 4, 2);
}

TEST_F(OverlappingChanges, AReloadDuringAChangeEndsOnTheLoginScene) {
    RunLua("LuaDBHelper.SetSceneState(3)");
    RunFrames();
    RunLua("LuaUtils.ReloadGame()");
    ASSERT_TRUE(AwaitScene("Login"));
    EXPECT_EQ(State(), SceneState::Login);

    bool isMapShown = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            isMapShown |= SceneLoader::Instance().CurrentName() == "Map";
            return SceneLoader::Instance().CurrentName() == "MC_b_d";
        },
        frameTime));
    Settle();
    EXPECT_FALSE(isMapShown) << "the map's load goes on";
    ExpectSettledIn(SceneState::Castle);
}

TEST_F(OverlappingChanges, AStateThatIsLeftForANumberWithoutOneEndsWithTheNextChange) {
    for (const int number : {99, 0, -1}) {
        SCOPED_TRACE(number);
        RunLua(fmt::format("LuaDBHelper.SetSceneState({})", number));
        EXPECT_EQ(State(), number);
        EXPECT_EQ(CountLogged(fmt::format("no scene state has the number {}", number)), 1);
        Overlap("LuaDBHelper.SetSceneState(3)", {}, "", 3, 1);

        // The castle has been left, so a new age does not bring it back.
        Message::Instance().Send(MsgCMD::UpgradeAge);
        RunFrames(5);
        EXPECT_FALSE(Manager().isChange);
        ReturnToCastle();
    }
}

/// The castle is left, entered and left again before the first curtain closes: it is torn down
/// once, with its leave step, so a new age afterwards finds no castle to rebuild.
TEST_F(OverlappingChanges, ThreeSwitchesBeforeTheCurtainCloses) {
    for (const int frames : {1, 0}) {
        SCOPED_TRACE(fmt::format("{} frames apart", frames));
        RunLua("LuaDBHelper.SetSceneState(3)");
        RunFrames(frames);
        RunLua("LuaDBHelper.SetSceneState(2)");
        RunFrames(frames);
        Overlap("LuaDBHelper.SetSceneState(4)", {}, "", SceneState::MiniMap, 1);

        switches = 0;
        RunLua("LuaUtils.SendMessage(1014, {})");
        RunFrames(5);
        EXPECT_EQ(switches, 0) << "the castle was rebuilt";
        EXPECT_FALSE(Manager().isChange);
        ReturnToCastle();
    }
}

/// A number without a state while the map loads: the map is shown under that number, and the next
/// change still takes its scene script down before the castle's starts.
TEST_F(OverlappingChanges, ANumberWithoutAStateInTheMiddleOfAChange) {
    RunLua("LuaDBHelper.SetSceneState(3)");
    RunFrames();
    RunLua("LuaDBHelper.SetSceneState(99)");
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(SceneLoader::Instance().CurrentName(), "Map");
    ExpectHeardInTurn("Map");
    ReturnToCastle();
}

/// The castle's teardown, which a reload starts, begins another change: the reload still reaches
/// the login scene and connects again, and the game finds its way back to the castle.
TEST_F(OverlappingChanges, AChangeFromATeardownThatAReloadStarts) {
    for (const int state : {4, 5, 3, 6}) {
        SCOPED_TRACE(state);
        if (state == SceneState::Map || state == SceneState::Battle) {
            // Once the map and the battle have been visited, they have nothing left to load.
            Overlap(fmt::format("LuaDBHelper.SetSceneState({})", state), {}, "", state, 1);
            ReturnToCastle();
        }
        RunLua(fmt::format(R"(
            local call = SceneManager.ExitCastleScene
            SceneManager.ExitCastleScene = function(...)
                SceneManager.ExitCastleScene = call
                call(...)
                LuaDBHelper.SetSceneState({})
            end)",
                           state));
        const int connections = server.Game().CountConnections();
        RunLua("LuaUtils.ReloadGame()");
        // The session authenticates once no change is under way, or after its wait.
        ASSERT_TRUE(RunUntil(
            [&] {
                return server.Game().CountConnections() > connections &&
                       DatabaseManager::Instance().Player().HasLogIn() &&
                       State() == SceneState::Castle && !Manager().isChange;
            },
            curtainStep));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ExpectSettledIn(SceneState::Castle);
    }
}

/// A script that raises while a change runs: the error is logged with its traceback, and the
/// change ends on the state's scene, with the curtain open.
TEST_F(OverlappingChanges, AScriptErrorWhileAChangeRuns) {
    const struct {
        const char* function;
        const char* from;
        const char* change;
        int state;
    } raising[] = {
        {"SceneManager.GatherCastleNeedRes", "LuaDBHelper.SetSceneState(3)",
         "LuaDBHelper.SetSceneState(2)", SceneState::Castle},
        {"LuaHelper.IsDayOrNight", "", "SceneManager.GoToBattle(true)", SceneState::Battle},
        {"SceneManager.GatherBattleNeedRes", "", "SceneManager.GoToBattle(false)",
         SceneState::Battle},
        {"SceneManager.ExitCastleScene", "", "LuaDBHelper.SetSceneState(3)", SceneState::Map},
        {"SceneManager.EnterMapScene", "", "LuaDBHelper.SetSceneState(3)", SceneState::Map},
    };
    for (const auto& [function, from, change, state] : raising) {
        SCOPED_TRACE(function);
        if (*from) Overlap(from, {}, "", SceneState::Map, 1);
        RunLua(fmt::format(R"(
            local call = {0}
            {0} = function(...)
                {0} = call
                call(...)
                error("raised on purpose")
            end)",
                           function));
        Overlap(change, {}, "", state, 1);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("raised on purpose")));
        ExpectLoggedOnceWithTraceback("raised on purpose");
        log.clear();
        ReturnToCastle();
    }
}

/// A state whose entry throws before it has asked for its scene, as a native step might: the
/// error is logged, and the change goes on to the state's scene behind the curtain.
TEST_F(OverlappingChanges, AStepThatThrowsGoesOnToTheStatesScene) {
    struct Throwing final : GameState {
        void OnEnter() override {
            MarkChanging();
            throw Error("thrown on purpose");
        }
        std::string SceneName() const override { return "MiniMap"; }
    };
    constexpr int number = 8;
    Global::Instance().sceneFSM->Add<Throwing>(number);
    RunLua(fmt::format("LuaDBHelper.SetSceneState({})", number));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(SceneLoader::Instance().CurrentName(), "MiniMap");
    EXPECT_EQ(opens, 1);
    EXPECT_THAT(uncovered, testing::IsEmpty());
    ExpectHeardInTurn("");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("thrown on purpose")));
    ReturnToCastle();
    Global::Instance().sceneFSM->Remove(number);
}

/// From the alliance war into a battle and straight back, a change back to the state that is
/// being left: the alliance war is built anew, with its camera and its view.
TEST_F(OverlappingChanges, AMoveToBattleAndStraightBack) {
    Overlap("LuaDBHelper.SetSceneState(7)", {}, "", SceneState::AllianceWarMap, 1);
    for (const int frames : {0, 1}) {
        SCOPED_TRACE(fmt::format("{} frames apart", frames));
        RunLua("SceneManager.GoToBattle(false)");
        RunFrames(frames);
        RunLua("LuaDBHelper.SetSceneState(7)");
        ASSERT_NO_FATAL_FAILURE(Settle());
        ExpectSettledIn(SceneState::AllianceWarMap);
        RunFrames(10);
        EXPECT_TRUE(IsShown(WindowName::AllianceWarMainView));
        EXPECT_EQ(Eval("IsAlive(Global.sceneCtrl)"), true);
    }
    ReturnToCastle();
}

} // namespace

} // namespace tarnwick
