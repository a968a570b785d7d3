/*
 * Plays the client against a fixture server and moves it between numbered scene states by button,
 * tap, message and script. After a change the checks wait for the scene by name, run two more
 * frames, then compare the C++ singletons, the values seen by the scripts and the screen. Further
 * tests cut the connection, overlap two changes or raise script errors in the middle of one. The
 * state machine is also tried alone, with states that write their calls into a shared string, and
 * the script facade is queried before a state machine exists.
 */
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/fx/sound/sound_manager.h"
#include "client/net/session/connect_server_manager.h"
#include "client/scene/camera/scene_controller.h"
#include "client/scene/states/change_scene_manager.h"
#include "client/scene/states/fsm.h"
#include "client/scene/states/scene_states.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/client/client_fixture.h"
#include "support/client/sample_fixture.h"
#include "support/engine/pixels.h"
#include "support/widgets/gestures.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

// Its helpers read the client's singletons at the moment of the call, so they tell the state of
// the last frame that has run.
struct SceneStates : SampleFixture {
    static bool IsShown(const char* view) { return UIManager::Instance().IsShow(view); }

    // An empty string stands both for a missing label object and for a label without text, so a
    // check for "" holds in either case.
    static std::string Caption() {
        const Ref<SceneObject> label = World::Instance().Find("Follower/Label");
        return label ? label->GetComponent<Label>()->Text() : "";
    }

    // The result depends on where the camera stands now; a point worked out before a camera move
    // no longer lies under the same pixel.
    static Vector2 OnScreen(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point); }
    static SceneController& Controller() { return *Global::Instance().sceneCtrl; }

    void Tap(Vector3 point) {
        Gestures::ClickAt(OnScreen(point));
        RunFrames(2);
    }

    // The assertion ends this helper but not its caller. A caller that must stop as well wraps the
    // call in ASSERT_NO_FATAL_FAILURE, as the long walk does.
    void Press(const char* button, const char* scene) {
        Gestures::Click(button);
        ASSERT_TRUE(AwaitScene(scene)) << button;
        RunFrames(2);
    }

    // Needs a client that is logged in and shows the castle, and leaves it in that state, so it
    // can be called twice in a row. The connection count goes on counting closed connections: with
    // 1 before the drop, it is 2 after the return.
    void DropAndReturn() {
        const int connections = server.Game().CountConnections();
        server.Game().DropConnections();
        ASSERT_TRUE(AwaitScene("Login"));
        // Taking the errors also empties the list, so a second drop can again expect exactly one.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("OnRead Socket Receive Error."));
        ExpectTrue({"SceneManager.stage == nil"});
        EXPECT_TRUE(IsShown("LoadingView"));
        // A new connection has to appear before the castle does; the scene alone would not show
        // that the client has reconnected.
        ASSERT_TRUE(RunUntil([&] { return server.Game().CountConnections() > connections; }, 0.01));
        ASSERT_TRUE(AwaitScene("MC_b_d"));
        RunFrames(2);
        EXPECT_TRUE(IsShown("MainView"));
        EXPECT_FALSE(IsShown("LoadingView"));
        // Exactly one more: a client that reconnected twice would pass the wait above but fail
        // here.
        EXPECT_EQ(server.Game().CountConnections(), connections + 1);
    }
};

TEST_F(SceneStates, ThePlayerWalksThroughAllSeven) {
    Start();
    EXPECT_EQ(SceneLoader::Instance().CurrentName(), "Login");
    EXPECT_TRUE(SoundManager::Instance().IsPlaying("bgm_loading"));
    ASSERT_TRUE(AwaitScene("MC_b_d"));
    RunFrames(2);

    // The rows form one path, since each button is pressed in the view that the row before has
    // opened. "Back" therefore has no fixed target: it leads to 3 from the mini map but to 2 from
    // the server list. State 6 comes twice with different scenes, so the number alone does not
    // tell which scene is loaded.
    const struct {
        const char* button;
        int state;
        const char* scene;
        const char* view;
        const char* music;
    } walk[] = {
        {"SceneMap", 3, "Map", "MainView", "bgm_kingdom"},
        {"SceneMiniMap", 4, "MiniMap", "MiniMapView", "bgm_kingdom"},
        {"Back", 3, "Map", "MainView", "bgm_kingdom"},
        {"SceneCastle", 2, "MC_b_d", "MainView", "bgm_city"},
        {"SceneRealms", 5, "ServerList", "ServerListView", "bgm_loading"},
        {"Back", 2, "MC_b_d", "MainView", "bgm_city"},
        {"SceneBattle", 6, "Battlemap", "BattleView", "bgm_battle"},
        {"Back", 2, "MC_b_d", "MainView", "bgm_city"},
        {"SceneWar", 7, "AllianceWar", "AllianceWarMainView", "bgm_battle"},
        {"Back", 2, "MC_b_d", "MainView", "bgm_city"},
        {"SceneNight", 6, "Battlemap_night", "BattleView", "bgm_battle"},
    };
    // The first row thereby checks that the loading view of the login is gone.
    const char* lastView = "LoadingView";
    for (const auto& [button, state, scene, view, music] : walk) {
        SCOPED_TRACE(scene);
        // Read on the C++ side before the press and compared below with what the scripts call the
        // previous state, so both sides have to agree.
        const int before = Global::Instance().CurrentSceneState();
        ASSERT_NO_FATAL_FAILURE(Press(button, scene));
        EXPECT_EQ(Eval("LuaDBHelper.GetSceneState()"), state);
        EXPECT_EQ(Eval("LuaDBHelper.GetPrevStateScene()"), before);
        EXPECT_TRUE(IsShown(view));
        // The view before must be hidden unless the new state uses it too. Going from the map to
        // the castle, both are "MainView" and it stays shown; going on to the server list, it must
        // be hidden. The string_view compares the characters and not the pointers.
        EXPECT_EQ(IsShown(lastView), std::string_view(lastView) == view);
        EXPECT_TRUE(SoundManager::Instance().IsPlaying(music));
        ExpectTrue({"LuaDBHelper.GetCameraScale() > 0"});
        lastView = view;
    }
}

// With a time scale of 0 the curtain must still close, so its animation may not depend on scaled
// time. The map's exit is replaced by a function that notes the time, which gives the delay
// between the request and the end of the old scene.
TEST_F(SceneStates, TheOldSceneEndsOnlyBehindTheClosedCurtain) {
    LogIn();
    Press("SceneMap", "Map");
    RunLua(R"(
        Time.timeScale = 0
        SceneManager.ExitMapScene = function() leftAt = Time.gameTime end
        setOutAt = Time.gameTime
        LuaDBHelper.SetSceneState(5))");
    ASSERT_TRUE(RunUntil([&] { return !Eval("leftAt").IsNil(); }, frameTime));
    // The tolerance leaves room for the exit falling on a whole frame.
    EXPECT_NEAR(Eval("leftAt - setOutAt").AsDouble(), 0.35, 0.04);
    // The exit runs while the old scene is still loaded; the new one comes afterwards.
    EXPECT_EQ(SceneLoader::Instance().CurrentName(), "Map");
    // The two outer columns and the two middle ones, where an incomplete cover would let the map
    // show through.
    for (const int x : {0, 159, 160, 319})
        EXPECT_THAT(ScreenPixel(x, 179), IsColor(Color::black, 20)) << x;

    ASSERT_TRUE(AwaitScene("ServerList"));
    EXPECT_FALSE(IsShown("ChangeSceneView"));
}

// The listener asks for the castle from inside the notification for the map. It does so for the
// first closing alone, as otherwise each closing would start another change.
TEST_F(SceneStates, TheScriptsHearThatTheCurtainHasGoneAndMayChangeSceneAtOnce) {
    LogIn();
    RunLua(R"(
        closings = {}
        require("core.Bus").Listen(9060, function()
            table.insert(closings, LuaDBHelper.GetSceneState())
            if #closings == 1 then LuaDBHelper.SetSceneState(2) end
        end)
        LuaDBHelper.SetSceneState(3))");
    ASSERT_TRUE(RunUntil([&] { return Eval("#closings") == Value(1); }, frameTime));
    EXPECT_EQ(SceneLoader::Instance().CurrentName(), "Map");
    // The change that is ending must not clear the flag after the listener has set it for the next
    // one.
    EXPECT_TRUE(ChangeSceneManager::Instance()->isChange) << "the change it started runs";
    ASSERT_TRUE(AwaitScene("MC_b_d"));
    EXPECT_EQ(Eval("table.concat(closings, ' ')"), "3 2");
}

// The castle's exit adds a frame update that asks for state 5 in a later step, when the change to
// the map is under way. The update removes itself before it does so, and thus asks once.
TEST_F(SceneStates, AChangeThatOvertakesTheLoadOfAnotherIsTheOnlyOneToEnd) {
    /// Notes where the curtain is told to open, which a scene load does when it ends.
    struct CurtainWatch : IMessage {
        // The message arguments are ignored: the kind of animation is read from the manager, and
        // kinds other than EndMask are passed over.
        void RecvMsg(int, const Args&) override {
            if (ChangeSceneManager::Instance()->animType == eChangeAnim::EndMask)
                openedOn.emplace_back(SceneLoader::Instance().CurrentName());
        }
        std::vector<std::string> openedOn;
    } curtain;

    LogIn();
    // Added after the login, so that the curtain opening on the castle is not among the notes.
    Message::Instance().Add(MsgCMD::ChangeSceneAnimation, curtain);
    // The map's scene is loading when the scripts ask for the server list.
    RunLua(R"(
        local exit = SceneManager.ExitCastleScene
        SceneManager.ExitCastleScene = function(...)
            local Frame = require("core.Frame")
            local function overtake()
                Frame.updates:Remove(overtake)
                LuaDBHelper.SetSceneState(5)
            end
            Frame.updates:Add(overtake)
            return exit(...)
        end
        LuaDBHelper.SetSceneState(3))");
    ASSERT_TRUE(AwaitScene("ServerList"));
    // One entry means that the overtaken load of the map did not open the curtain when it ended,
    // neither on the map nor too early on the server list.
    EXPECT_THAT(curtain.openedOn, testing::ElementsAre("ServerList"));
    EXPECT_TRUE(IsShown("ServerListView"));
}

TEST_F(SceneStates, EachSceneScriptIsDisposedWhenItsSceneIsLeft) {
    LogIn();
    // The wrappers note the name and then call the original, so the scenes are still really
    // disposed of.
    RunLua(R"(
        left = {}
        for _, name in ipairs({"ExitCastleScene", "ExitMapScene", "ExitBattleNewScene"}) do
            local exit = SceneManager[name]
            SceneManager[name] = function(...) table.insert(left, name) return exit(...) end
        end)");
    const std::pair<const char*, const char*> walk[] = {
        {"SceneMap", "Map"}, {"SceneCastle", "MC_b_d"}, {"SceneBattle", "Battlemap"}};
    for (const auto& [button, scene] : walk) Press(button, scene);
    Press("Back", "MC_b_d");
    // The castle is left twice, for the map and for the battle, and so appears before and after
    // the map's exit. The castle entered last is not left and adds nothing.
    EXPECT_EQ(Eval("table.concat(left, ' ')"),
              "ExitCastleScene ExitMapScene ExitCastleScene ExitBattleNewScene");
}

TEST_F(SceneStates, AScriptsErrorDoesNotKeepTheCurtainShut) {
    LogIn();
    RunLua("SceneManager.EnterBattleNewScene = function() error('no army') end");
    Press("SceneBattle", "Battlemap");
    // A substring is enough, because Lua puts the position in the chunk before the message.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no army")));
}

TEST_F(SceneStates, ALostConnectionLeadsBackToTheCastle) {
    LogIn();
    // The second round shows that the first left nothing behind that would hinder another return.
    DropAndReturn();
    DropAndReturn();
}

TEST_F(SceneStates, SoItDoesInARunThatHasNeverBeenInTheLoginState) {
    Start();
    // A new machine set straight to the castle has no login state in its past, unlike the one that
    // Start has brought up. The return after a drop may not rely on such a past.
    Global::Instance().sceneFSM = MakeSceneStates();
    Global::Instance().sceneFSM->SetState(SceneState::Castle);
    ASSERT_TRUE(RunUntil([] { return DatabaseManager::Instance().Player().HasLogIn(); }));
    ASSERT_TRUE(AwaitScene("MC_b_d"));
    DropAndReturn();
}

TEST_F(SceneStates, ANewAgeRebuildsTheCastleOnlyWhileItIsShown) {
    LogIn();
    // The rebuilt scene has the same name as the old one, so the name proves nothing. This
    // reference turns null when the old wall is destroyed.
    const Ref<SceneObject> oldWall = World::Instance().Find("mc_wall");
    Message::Instance().Send(MsgCMD::UpgradeAge);
    // No frame has run since the message, so the view has to be hidden within the sending itself.
    EXPECT_FALSE(IsShown("MainView"));
    ASSERT_TRUE(AwaitScene("MC_b_d"));
    EXPECT_FALSE(oldWall);
    RunFrames(2);

    Press("SceneMap", "Map");
    Message::Instance().Send(MsgCMD::UpgradeAge);
    EXPECT_FALSE(ChangeSceneManager::Instance()->isChange);
}

TEST_F(SceneStates, ATapSelectsABuilding) {
    LogIn();
    RunLua("local Bus = require('core.Bus') Bus.Listen(Bus.BuildingTapped, function(b) tapped = "
           "b.id end)");
    // The first tap hits the building with the id 1, the second hits none and clears the caption.
    Tap({0, 2, 3});
    EXPECT_EQ(Caption(), "Keep");
    EXPECT_EQ(Eval("tapped"), 1);
    Tap({0, 0, -9});
    EXPECT_EQ(Caption(), "");
}

TEST_F(SceneStates, TheMapFollowsTheHandAndKeepsOnlyTheCellsInView) {
    LogIn();
    Press("SceneMap", "Map");
    // The caption gives whole numbers and drops the sign of z: 640.3 and -1280.2 become 640 and
    // 1280.
    Tap({640.3f, 0, -1280.2f});
    EXPECT_EQ(Caption(), "Fort (640, 1280)");

    const Vector2 from = OnScreen({644, 0, -1282});
    Gestures::Drag(
        from, OnScreen({638, 0, -1279}) - from, [&] { RunFrames(); }, 3);
    // The ground sticks to the hand, so the view moves the other way. The hand goes from (644,
    // -1282) to (638, -1279), that is by (-6, +3), and the point in view goes from (640, -1280) to
    // (646, -1283).
    EXPECT_THAT(Controller().point, IsNear(Vector3(646, 0, -1283), 0.05));
    EXPECT_EQ(Caption(), "Fort (640, 1280)") << "a drag is no tap";

    const float distance = Controller().CameraDistance();
    Gestures::Wheel({160, 90}, 1);
    RunFrames();
    EXPECT_FLOAT_EQ(Controller().CameraDistance(), distance * 0.9f);
    // Two fingers go from 40 pixels apart to 60, which scales the distance by 40/60. After the
    // wheel's 0.9 that gives 0.9 * 2/3 = 0.6 of the first distance. Each phase needs its own
    // frame, so that the begin is handled before the move.
    for (const auto type : {InputEvent::Type::TouchBegin, InputEvent::Type::TouchMove}) {
        const float reach = type == InputEvent::Type::TouchBegin ? 20 : 30;
        Input::Instance().Feed({.type = type, .position = {160 - reach, 90}, .finger = 1});
        Input::Instance().Feed({.type = type, .position = {160 + reach, 90}, .finger = 2});
        RunFrames();
    }
    EXPECT_FLOAT_EQ(Controller().CameraDistance(), distance * 0.6f);

    // The second place lies far outside the map and must be pulled back below 1280. The last
    // returns to the start.
    for (const Vector3& place : {Vector3(400, 0, -1700), {9999, 0, -9999}, {640, 0, -1280}}) {
        Controller().point = place;
        RunFrames();
        EXPECT_LT(Controller().point.x, 1280);
    }
    // Counted after three jumps: the upper bound fails if cells of the places left behind pile up.
    EXPECT_THAT(World::Instance().Find("Cells")->GetNode().ChildCount(),
                testing::AllOf(testing::Gt(100), testing::Lt(700)));
}

TEST_F(SceneStates, TheMapHasALateStepInEveryFrameUntilItsSceneIsReplaced) {
    LogIn();
    Press("SceneMap", "Map");
    RunLua(R"(
        lateSteps, stepsAfterExit = 0, 0
        local step, exit = SceneManager.MapSceneLateUpdate, SceneManager.ExitMapScene
        SceneManager.MapSceneLateUpdate = function(script)
            lateSteps = lateSteps + 1
            if exited then stepsAfterExit = stepsAfterExit + 1 end
            return step(script)
        end
        SceneManager.ExitMapScene = function() exited = true return exit() end)");
    // Five frames must give exactly five steps, with no input that would move the camera.
    RunFrames(5);
    EXPECT_EQ(Eval("lateSteps"), 5) << "also while the camera stands still";

    Press("SceneCastle", "MC_b_d");
    EXPECT_EQ(Eval("exited"), true);
    EXPECT_GT(Eval("stepsAfterExit").AsDouble(), 0) << "the script outlives its disposal";
    // Taken once the castle is shown; from here on the count must stand still.
    const Value steps = Eval("lateSteps");
    RunFrames(3);
    EXPECT_EQ(Eval("lateSteps"), steps);
}

TEST_F(SceneStates, ATapOnTheMiniMapOpensTheWorldThere) {
    LogIn();
    Press("SceneMiniMap", "MiniMap");
    // The mini map lies in the x-y plane, at 0.00333 of the world's size. The world's (400, -1700)
    // is tapped at about (1.332, -5.661), and the tapped y must come back as the world's z.
    Tap(Vector3(400, -1700, 0) * 0.00333f);
    ASSERT_TRUE(AwaitScene("Map"));
    EXPECT_THAT(Controller().point, IsNear(Vector3(400, 0, -1700), 1));
}

/// Writes what the machine does to it into one shared line.
struct Recorder : IFSMState {
    // Static, because the machine makes the states itself from their type and the test holds none
    // of them.
    static inline std::string calls;
    // Has to be set before the first SetState, since Enter and Exit read through it.
    static inline FSM* machine = nullptr;

    void Enter(const Value&) override { calls += fmt::format("+{} ", machine->State()); }
    void Execute(float) override {}
    // Writes "-1>2 " when 1 is left for 2: the machine already reports the new number while the
    // old state exits.
    void Exit() override {
        calls += fmt::format("-{}>{} ", machine->PrevState(), machine->State());
    }
};

// A type of its own for replacing a registered state; it writes the same marks, so the string
// shows which calls came but not from which type.
struct Other : Recorder {};

TEST(SceneStateMachine, SwitchesOnceANumberAndReportsTheNewOneDuringTheExit) {
    FSM states;
    Recorder::machine = &states;
    Recorder::calls.clear();
    states.Add<Recorder>(1);
    states.Add<Recorder>(2);
    EXPECT_EQ(states.GetPrevState(), nullptr);

    states.SetState(1);
    EXPECT_EQ(states.GetPrevState(), nullptr) << "nothing is registered under 0";
    // Setting the current number again calls neither Exit nor Enter.
    states.SetState(1);
    states.SetState(2);
    EXPECT_EQ(states.PrevState(), 1);
    // An unknown number is accepted: state 2 exits, nothing enters, and 9 becomes the current
    // number.
    states.SetState(9);
    states.SetState(1);
    EXPECT_EQ(Recorder::calls, "+1 -1>2 +2 -2>9 +1 ") << "9 has no state, so none is left";

    Recorder::calls.clear();
    // Registers a new state under 1 while 1 is current. The next change still sends Exit once, to
    // the state that was entered.
    states.Add<Other>(1);
    states.SetState(2);
    EXPECT_EQ(Recorder::calls, "-1>2 +2 ") << "the replaced state is still the current one";
    // Disposing does not exit state 2, although it is current, and it drops the registered states,
    // so setting 1 afterwards enters nothing.
    states.Dispose();
    states.SetState(1);
    EXPECT_EQ(Recorder::calls, "-1>2 +2 ");
}

using DatabaseFacade = ClientFixture;

TEST_F(DatabaseFacade, AnswersBeforeThereIsAnyScene) {
    OpenScripts();
    // The first value is in seconds and the second, the zone's offset, in milliseconds. One day
    // plus eight hours gives 1970-01-02 08:00:00.
    DatabaseManager::Instance().SetLoginTime(86'400, 8 * 3'600'000);
    // A code that is not a number reads as 0 in the scripts.
    ConnectServerManager::Instance().serverCode = "east";
    ExpectTrue({
        "LuaDBHelper.GetSceneState() == 0 and LuaDBHelper.GetPrevStateScene() == 0",
        "LuaDBHelper.IsTouch(0) and LuaDBHelper.ServerCode == 0",
        "LuaDBHelper.GetDisplayDate(LuaDBHelper.SysTime, true) == '1970-01-02 08:00:00'",
        "LuaDBHelper.GetDisplayDate(0, false) == '1970-01-01'",
    });
    // With no state machine set up, the request has to end in a script error that names the cause.
    ExpectErrors({{"LuaDBHelper.SetSceneState(2)", "no scene states"}});
}

} // namespace

} // namespace tarnwick
