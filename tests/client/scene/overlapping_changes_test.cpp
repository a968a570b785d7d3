#include <random>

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
#include "support/client/sample_fixture.h"

namespace tarnwick {

namespace {

/// The engine's scene of each state, and the scene script that the scripts hear of.
struct StateScene {
    int state;
    std::vector<std::string_view> scenes;
    std::string_view script; ///< Empty where the scripts notice the scene by its name.
};

const StateScene stateScenes[] = {
    {1, {"Login"}, ""},       {2, {"MC_b_d"}, "Castle"},
    {3, {"Map"}, "Map"},      {4, {"MiniMap"}, ""},
    {5, {"ServerList"}, ""},  {6, {"Battlemap", "Battlemap_night"}, "BattleNew"},
    {7, {"AllianceWar"}, ""},
};

const StateScene& SceneOf(int state) {
    return *std::ranges::find(stateScenes, state, &StateScene::state);
}

/// When the second call comes: after so many frames, or once the first change has got so far.
struct When {
    enum class Phase { Frames, CurtainClosed, CurtainOpening };

    Phase phase = Phase::Frames;
    int frames = 0;

    std::string Name() const {
        switch (phase) {
            case Phase::Frames: return fmt::format("{} frames later", frames);
            case Phase::CurtainClosed: return "once the curtain has closed";
            case Phase::CurtainOpening: return "once the curtain opens";
        }
        return "";
    }
};

const When everyWhen[] = {
    {When::Phase::Frames, 0},  {When::Phase::Frames, 1},     {When::Phase::Frames, 2},
    {When::Phase::Frames, 10}, {When::Phase::CurtainClosed}, {When::Phase::CurtainOpening},
};

/// The player's quick hands from the castle: a change, and a second call before it has ended. Each
/// time, the game must settle in one state, on that state's scene, with each scene loaded behind a
/// closed curtain that then opens once, and the scripts must hear of each scene script that starts
/// and ends, once and in turn.
struct OverlappingChanges : SampleFixture, IMessage {
    static constexpr double curtainStep = 0.05;

    void SetUp() override {
        LogIn();
        Message::Instance().Add(MsgCMD::ChangeSceneAnimation, *this);
        sceneSwitches = SceneLoader::Instance().cleared.Connect([this] {
            ++switches;
            if (Manager().isCurtainClosed && IsShown(WindowName::ChangeSceneView)) return;
            if (IsShown(WindowName::LoadingView)) {
                ++behindLoadingView;
                return;
            }
            uncovered.push_back(SceneLoader::Instance().CurrentName());
        });
        RunLua(R"(
            heard = {}
            for _, scene in ipairs({ "Castle", "Map", "BattleNew" }) do
                for _, step in ipairs({ "Enter", "Exit" }) do
                    local name = step .. scene .. "Scene"
                    local call = SceneManager[name]
                    SceneManager[name] = function(...)
                        table.insert(heard, step .. " " .. scene)
                        return call(...)
                    end
                end
            end)");
    }

    static ChangeSceneManager& Manager() { return *ChangeSceneManager::Instance(); }
    static bool IsShown(const char* view) { return UIManager::Instance().IsShow(view); }
    static int State() { return Global::Instance().CurrentSceneState(); }

    /// Counts the curtain's openings, which the end of a scene load asks for.
    void RecvMsg(int, const Args&) override {
        if (Manager().animType == eChangeAnim::EndMask) ++opens;
    }

    void Wait(When when) {
        switch (when.phase) {
            case When::Phase::Frames: return RunFrames(when.frames);
            case When::Phase::CurtainClosed:
                ASSERT_TRUE(RunUntil([] { return Manager().isCurtainClosed; }, frameTime));
                return;
            case When::Phase::CurtainOpening:
                ASSERT_TRUE(RunUntil([&] { return opens > 0; }, frameTime));
                return;
        }
    }

    /// Until no change runs, no curtain or loading view is up and the load queue has nothing to do.
    /// Only the curtain needs the time that passes.
    /// And until `isAlsoDone`, when it is given.
    void Settle(const std::function<bool()>& isAlsoDone = {}) {
        ASSERT_TRUE(RunUntil(
            [&] {
                return !Manager().isChange && !IsShown(WindowName::ChangeSceneView) &&
                       !IsShown(WindowName::LoadingView) && !LoadManager::Instance().HasWork() &&
                       (!isAlsoDone || isAlsoDone());
            },
            curtainStep));
        RunFrames(2);
    }

    /// Runs the two calls, and checks where the game has settled, after how many scene loads and
    /// openings of the curtain. A load that a later change overtakes opens no curtain, and one
    /// behind the loading view needs none.
    void Overlap(std::string_view first, When when, std::string_view second, int state,
                 int expectedSwitches, int expectedOpens = -1) {
        SCOPED_TRACE(fmt::format("{}, {}: {}", first, when.Name(), second));
        switches = opens = behindLoadingView = 0;
        uncovered.clear();
        RunLua(first);
        ASSERT_NO_FATAL_FAILURE(Wait(when));
        RunLua(second);
        ASSERT_NO_FATAL_FAILURE(Settle());
        ExpectSettledIn(state);
        EXPECT_EQ(switches, expectedSwitches);
        EXPECT_EQ(opens + behindLoadingView, expectedOpens < 0 ? expectedSwitches : expectedOpens);
    }

    void ExpectSettledIn(int state) {
        EXPECT_EQ(State(), state);
        EXPECT_THAT(SceneOf(state).scenes,
                    testing::Contains(SceneLoader::Instance().CurrentName()));
        EXPECT_THAT(uncovered, testing::IsEmpty()) << "scenes loaded in the player's view";
        ExpectHeardInTurn(SceneOf(state).script);
    }

    /// Every scene script that starts ends before the next starts; `open` is the one running now.
    void ExpectHeardInTurn(std::string_view open) {
        const Value count = Eval("#heard");
        for (int i = heardChecked + 1; i <= count.AsInt(); ++i) {
            const std::string line = Eval(fmt::format("heard[{}]", i)).ToText();
            const bool isEnter = line.starts_with("Enter ");
            const std::string scene = line.substr(line.find(' ') + 1);
            if (isEnter) {
                EXPECT_EQ(openScript, "") << line << " while " << openScript << " runs";
                openScript = scene;
            } else {
                EXPECT_EQ(openScript, scene) << line;
                openScript.clear();
            }
        }
        heardChecked = count.AsInt();
        EXPECT_EQ(openScript, open);
    }

    void ReturnToCastle() {
        if (State() == SceneState::Castle) return;
        SCOPED_TRACE("back to the castle");
        switches = opens = 0;
        RunLua("LuaDBHelper.SetSceneState(2)");
        ASSERT_NO_FATAL_FAILURE(Settle());
        ExpectSettledIn(SceneState::Castle);
        EXPECT_EQ(switches, 1);
    }

    /// Each first call, at each time, followed by one of `seconds` in turn. `state` is where the
    /// game settles, given the first call's state.
    void Table(const std::vector<std::string>& seconds, const std::function<int(int first)>& state,
               bool isChange) {
        std::size_t row = 0;
        const std::pair<const char*, int> firsts[] = {
            {"LuaDBHelper.SetSceneState(5)", 5},
            {"LuaDBHelper.SetSceneState(3)", 3},
            {"SceneManager.GoToBattle(false)", 6},
        };
        for (const auto& [first, firstState] : firsts) {
            for (const When when : everyWhen) {
                const bool bothLoad = isChange && when.phase == When::Phase::CurtainOpening;
                const std::string& second = seconds[row++ % seconds.size()];
                Overlap(first, when, second, state(firstState), bothLoad ? 2 : 1);
                ReturnToCastle();
                if (HasFatalFailure()) return;
            }
        }
    }

    int switches = 0;
    int opens = 0;
    int behindLoadingView = 0;
    std::vector<std::string> uncovered; ///< The scenes that were replaced in the player's view.
    Subscription sceneSwitches;
    std::string openScript = "Castle";
    int heardChecked = 0;
};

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
        const auto logged = std::ranges::find_if(log, [](const LogEntry& entry) {
            return entry.condition.find("raised on purpose") != std::string::npos;
        });
        ASSERT_NE(logged, log.end());
        EXPECT_THAT(logged->trace, testing::HasSubstr("stack traceback"));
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

/// Seeded sequences of what scripts and the player may call while scenes change, a few frames or
/// a closed curtain apart. Whatever the sequence, the game settles: on the state's scene when the
/// state has one, with each scene script's start followed by one end, with no error in the quiet
/// frames after it, and able to change to the castle. A fault that this finds belongs in a test
/// above, as its shortest sequence.
struct RandomChanges : OverlappingChanges, testing::WithParamInterface<int> {
    static constexpr int sequences = 6;
    static constexpr int callsPerSequence = 10;
    static constexpr int quietFrames = 30;

    static constexpr const char* raisingFunctions[] = {
        "SceneManager.GatherCastleNeedRes", "SceneManager.GatherBattleNeedRes",
        "SceneManager.EnterCastleScene",    "SceneManager.ExitMapScene",
        "SceneManager.EnterBattleNewScene", "LuaHelper.IsDayOrNight",
    };

    void SetUp() override {
        OverlappingChanges::SetUp();
        // Each of these raises once after it has done its work, when it is next called.
        std::string names;
        for (const char* function : raisingFunctions) names += fmt::format("'{}', ", function);
        RunLua(fmt::format(R"lua(
            raising = {{}}
            function RaiseOnce(path)
                raising[path] = true
            end
            for _, path in ipairs({{ {} }}) do
                local module, name = path:match("(%w+)%.(%w+)")
                local call = _G[module][name]
                _G[module][name] = function(...)
                    local results = {{ call(...) }}
                    if raising[path] then
                        raising[path] = nil
                        error("raised on purpose")
                    end
                    return unpack(results)
                end
            end)lua",
                           names));
    }

    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const int state : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 99})
            calls.push_back(fmt::format("LuaDBHelper.SetSceneState({})", state));
        for (const int state : {2, 3, 4, 5, 7})
            calls.push_back(fmt::format("SceneManager.Go({})", state));
        for (const char* view : {"ChangeSceneView", "LoadingView"}) {
            calls.push_back(fmt::format("UIManager.Instance:Hide('{}')", view));
            calls.push_back(fmt::format("UIManager.Instance:Destroy('{}')", view));
        }
        for (const char* function : raisingFunctions)
            calls.push_back(fmt::format("RaiseOnce('{}')", function));
        calls.insert(calls.end(), {
                                      "SceneManager.GoToBattle(true)",
                                      "SceneManager.GoToBattle(false)",
                                      "UIManager.Instance:Back()",
                                      "LuaUtils.Load('Soldier', function() end)",
                                      "LuaUtils.ReloadGame()",
                                      "LuaUtils.SendMessage(1014, {})",
                                  });
        return calls;
    }

    /// Also until a reload has found its way back through the login.
    void SettleAfterAnything() {
        Settle([] {
            return !ConnectServerManager::Instance().IsRestarting() &&
                   DatabaseManager::Instance().Player().HasLogIn() &&
                   !WaitManager::Instance().IsWaiting();
        });
    }

    /// The scene script that runs on the scene that is shown.
    static std::string_view ScriptOfScene() {
        const std::string scene = SceneLoader::Instance().CurrentName();
        for (const StateScene& state : stateScenes) {
            if (std::ranges::count(state.scenes, scene) > 0) return state.script;
        }
        return "";
    }

    void RunSequence(std::uint32_t seed) {
        static const std::vector<std::string> calls = Calls();
        std::mt19937 random(seed);
        std::string sequence;
        for (int i = 0; i < callsPerSequence; ++i) {
            const std::string& call = calls[random() % calls.size()];
            sequence += fmt::format("{}{}", i ? "; " : "", call);
            RunLua(call);
            switch (random() % 4) {
                case 0: break;
                case 1: RunFrames(1); break;
                case 2: RunFrames(1 + random() % 10); break;
                case 3:
                    ASSERT_TRUE(RunUntil(
                        [] { return Manager().isCurtainClosed || !Manager().isChange; }, frameTime))
                        << sequence;
            }
        }
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, sequence));
        ASSERT_NO_FATAL_FAILURE(SettleAfterAnything());
        RunLua("raising = {}");
        if (Global::Instance().sceneFSM->Has(State())) {
            EXPECT_THAT(SceneOf(State()).scenes,
                        testing::Contains(SceneLoader::Instance().CurrentName()));
        }
        ExpectHeardInTurn(ScriptOfScene());
        for (const std::string& error : TakeErrors())
            EXPECT_THAT(error, testing::HasSubstr("raised on purpose"));

        RunFrames(quietFrames);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "in the quiet frames";
        // Some of the calls take the cover away on purpose: the login state has none of its own,
        // and a script may hide the loading view. The change that follows has its cover.
        uncovered.clear();
        ReturnToCastle();
    }
};

TEST_P(RandomChanges, EndSound) {
    for (int i = 0; i < sequences && !HasFatalFailure(); ++i) RunSequence(GetParam() * 100 + i);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomChanges, testing::Range(1, 6));

} // namespace

} // namespace tarnwick
