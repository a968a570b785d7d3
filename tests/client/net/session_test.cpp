/*
 * Plays out refused connects, silence, drops, missed heartbeats, pauses and logouts between the
 * client and a game server inside the test. The tests mute chosen request ids with a null handler
 * or close connections, then let time pass up to just short of a limit and just beyond it. What
 * the player would see, the connections counted by the server and the errors logged are checked on
 * both sides of that limit. Order matters: the port in the package has to be changed before the
 * start, and the session's port before the try that should use it.
 */
#include "client/core/database_manager.h"
#include "client/net/login/login_flow.h"
#include "client/net/net_fixture.h"
#include "client/scene/states/fsm.h"
#include "engine/loop/application.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;

struct Reconnecting : NetFixture {
    // The view has to be open and the path must lead to an object with a Label, as both lookups
    // are used at once.
    std::string TextOf(const std::string& view, const std::string& path) {
        return Find(view, path)->GetComponent<Label>()->Text();
    }

    /// The session has started over, and finds its way back to the castle.
    void ExpectReload() {
        const Global& global = Global::Instance();
        // Login is awaited before the castle because the caller may still be in the castle:
        // waiting for the castle alone would succeed at once. A failed ASSERT leaves just this
        // helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return global.CurrentSceneState() == SceneState::Login; }));
        EXPECT_EQ(global.loadStep, Global::loadStepOver);
        ASSERT_TRUE(RunUntil([&] { return global.CurrentSceneState() == SceneState::Castle; }));
        // One connection from the caller's login and one from the reload, so the caller must have
        // connected exactly once before.
        EXPECT_EQ(game.CountConnections(), 2);
    }

    /// Starts against a closed port, and lets the first retry reach the game server. Gives the
    /// closed port.
    int StartAndConnectOnTheFirstRetry() {
        // The temporary listener is gone at the end of the statement, which leaves the number of a
        // port where nothing listens.
        const int closedPort = TcpListener().Port();
        EditPackage("GameConfig.txt", fmt::format(R"("{}")", game.Port()),
                    std::to_string(closedPort));
        Start();
        EXPECT_TRUE(RunUntil([&] { return CountLogged("Connection refused") == 1; }));
        Pass(0);
        // The first refusal has been logged by now, so the new port takes effect with the next
        // try.
        session.SetPORT(game.Port());
        Pass(5.6, 2);
        AwaitRequests(1001, 1);
        return closedPort;
    }
};

TEST_F(Reconnecting, ARefusedConnectIsRetriedThreeTimesAndThenOffersARestart) {
    const int closedPort = TcpListener().Port();
    EditPackage("GameConfig.txt", fmt::format(R"("{}")", game.Port()), std::to_string(closedPort));
    Start();
    ASSERT_TRUE(RunUntil([&] { return CountLogged("Connection refused") == 1; }));
    Pass(0);
    // A retry comes between 5.4 and 5.51 s after the last failure. The first refusal is there
    // already, so the turns end with 2, 3 and 4 refusals.
    for (int tries = 1; tries <= 3; ++tries) {
        Pass(5.4);
        EXPECT_EQ(CountLogged("Connection refused"), tries);
        Pass(0.11, 2);
        EXPECT_EQ(CountLogged("Connection refused"), tries + 1);
        EXPECT_TRUE(Views().IsShow("ConnectWaitView"));
    }
    // The wait after the third retry runs out as well: 2.1 s in, the label says 3 s, and at 5.6 s
    // the dialog takes the place of a fourth retry.
    Pass(2.1);
    EXPECT_EQ(TextOf("ConnectWaitView", "Center/Label"), "Reconnecting…\nNext try in 3 s");
    Pass(3.5);
    EXPECT_FALSE(Views().IsShow("ConnectWaitView"));
    EXPECT_EQ(TextOf("UI_Reatart", "BG/LB_Title"), "Connection lost");

    session.SetPORT(game.Port());
    // While the dialog is open, a send opens no connection, even though the port would now answer.
    // The click does.
    RunLua("LuaProto.Send(7)");
    Pass(60);
    EXPECT_EQ(game.CountConnections(), 0);
    Click("UI_Reatart", "BT_YES");
    AwaitRequests(101, 1);
    // One error for the first refusal and one for each of the three retries.
    EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(Reconnecting, ARetryThatConnectsEndsTheRetriesAndTheirCount) {
    const int closedPort = StartAndConnectOnTheFirstRetry();
    AwaitReplies();
    EXPECT_FALSE(Views().IsShow("ConnectWaitView"));
    // Four periods are one more than the retries allowed, so a count still running would have
    // brought up the dialog.
    for (int period = 1; period <= 4; ++period) Pass(5.6, 2);
    EXPECT_EQ(game.CountConnections(), 1) << "the retries have stopped";
    EXPECT_FALSE(Views().IsShow("UI_Reatart"));

    // A later failure starts counting from the beginning again.
    ASSERT_TRUE(RunUntil([] { return DatabaseManager::Instance().Player().HasLogIn(); }));
    AwaitReplies();
    Client::Instance().Close();
    session.SetPORT(closedPort);
    RunLua("LuaProto.Send(7)");
    Pass(0);
    EXPECT_EQ(CountLogged("Connection refused"), 2);
    for (int tries = 1; tries <= 3; ++tries) {
        Pass(5.6, 2);
        // Two refusals came before the loop, one at the start and one from the send, so the turns
        // see 3, 4 and 5.
        EXPECT_EQ(CountLogged("Connection refused"), tries + 2);
        EXPECT_FALSE(Views().IsShow("UI_Reatart"));
    }
    Pass(5.6, 2);
    EXPECT_TRUE(Views().IsShow("UI_Reatart"));
    EXPECT_EQ(TakeErrors().size(), 5u);
}

TEST_F(Reconnecting, ARetryThatConnectsIsTimedAsAnyConnect) {
    game.Serve(1001, nullptr);
    StartAndConnectOnTheFirstRetry();
    // The refused try before does not shorten the limit: the dialog comes between 7.8 and 8.1 s
    // after the retry that connected.
    Pass(7.8);
    EXPECT_FALSE(Views().IsShow("UI_Reatart"));
    Pass(0.3);
    EXPECT_TRUE(Views().IsShow("UI_Reatart")) << "the retries gave way to the time-out";
    EXPECT_EQ(game.CountConnections(), 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Reconnecting, ASilentServerEndsInTheDialogAfterEightSeconds) {
    game.Serve(1001, nullptr);
    Start();
    AwaitRequests(1001, 1);
    Pass(7.9);
    EXPECT_FALSE(Views().IsShow("UI_Reatart"));
    Pass(0.2);
    EXPECT_TRUE(Views().IsShow("UI_Reatart"));
    EXPECT_FALSE(Views().IsShow("WaitView") || Client::Instance().MainSocket().IsConnected());
}

TEST_F(Reconnecting, ADropDuringTheLoginReconnectsAfterAPause) {
    // Without a reply to 101 the login cannot finish, so the drop falls in the middle of it.
    game.Serve(101, nullptr);
    Start();
    AwaitRequests(101, 1);
    AwaitRequests(1004, 1);
    game.DropConnections();
    ASSERT_TRUE(RunUntil([] { return Global::Instance().loadStep == Global::loadStepOver; }));
    // The pause is as long as that between retries: nothing at 5.4 s, a second login request by
    // 5.6 s.
    Pass(5.4, 5);
    EXPECT_EQ(game.CountConnections(), 1);
    Pass(0.2);
    AwaitRequests(101, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("OnRead Socket Receive Error."));
}

TEST_F(Reconnecting, ADropAfterTheLoginReloads) {
    LogIn();
    game.DropConnections();
    ExpectReload();
    EXPECT_THAT(TakeErrors(), ElementsAre("OnRead Socket Receive Error."));
}

TEST_F(Reconnecting, AnUnansweredHeartBeatReloads) {
    game.Serve(1003, nullptr);
    LogIn();
    Pass(31, 10);
    AwaitRequests(1003, 1);
    // The first 31 s bring out the heartbeat, and this jump exceeds the time allowed for its
    // reply.
    Clock::Instance().Advance(31);
    ExpectReload();
    EXPECT_THAT(TakeErrors(), ElementsAre("HeartBeat,timeout."));
}

TEST_F(Reconnecting, OnlyMoreThanThirtySecondsInTheBackgroundReload) {
    LogIn();
    // Exactly 30 s still counts as short. The castle check at the head of the second turn shows
    // that the first pause changed nothing.
    for (const int seconds : {30, 31}) {
        EXPECT_EQ(Global::Instance().CurrentSceneState(), SceneState::Castle);
        Application::Instance().SetPaused(true);
        Clock::Instance().Advance(seconds);
        Application::Instance().SetPaused(false);
    }
    ExpectReload();
}

TEST_F(Reconnecting, ASendWithoutAConnectionIsDroppedAndReconnects) {
    LogIn();
    Client::Instance().Close();
    RunLua("LuaProto.data = 'lost' LuaProto.Send(7)");
    EXPECT_TRUE(Views().IsShow("ConnectWaitView"));
    // The buffer is emptied although nothing was sent, and request 7 does not follow after the
    // reconnect either, so a caller has to send again.
    ExpectTrue({"LuaProto.Empty"});
    AwaitRequests(101, 2);
    EXPECT_FALSE(Views().IsShow("ConnectWaitView"));
    EXPECT_THAT(game.Requests(7), testing::IsEmpty());
}

TEST_F(Reconnecting, AnSdkLogoutRestartsByItsType) {
    game.Serve(101, nullptr);
    Start();
    AwaitRequests(101, 1);
    session.loginType = eLoginType::Sdk;
    const struct {
        const char *error, *type;
        bool isConnected;
    } cases[] = {{"0", "1", true}, {"-1", "8", false}, {"-1", "5", true}, {"-1", "1", false}};
    for (const auto& [error, type, isConnected] : cases) {
        LoginFlow::OnSdkLogout(error, type);
        Pass(0.2);
        EXPECT_EQ(Client::Instance().MainSocket().IsConnected(), isConnected) << error << type;
    }
}

} // namespace

} // namespace tarnwick
