/*
 * Follows one login from the SDK's signature through the account check to the castle, then has a
 * script send a request and waits for its reply. The server's list of requests shows what was
 * sent, and the client's shared objects show what came of it.
 */
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/net/session/wait_manager.h"
#include "client/scene/states/fsm.h"
#include "protocol/login.pb.h"
#include "support/client/sample_fixture.h"
#include "transport/packet.h"

namespace tarnwick {

namespace {

using Login = SampleFixture;

TEST_F(Login, GoesThroughTheSdkToTheCastleAndARequestGetsItsReply) {
    LogIn();
    const auto auth =
        Packet::Deserialize<protocol::AuthRequest>(server.Game().Requests(1001).at(0).body);
    EXPECT_EQ(auth.mode(), protocol::ORIX);
    EXPECT_FALSE(auth.has_test());
    EXPECT_EQ(auth.orix().orixsign(), "desktop-signature");
    EXPECT_EQ(server.Game().Requests(1004).size(), 1u);
    EXPECT_EQ(DatabaseManager::Instance().Player().sessionKey, "session-1");
    EXPECT_TRUE(Global::Instance().isNewPlayer);
    EXPECT_EQ(Global::Instance().CurrentSceneState(), SceneState::Castle);

    RunLua("LuaSender.Collect()");
    // The script's values are filled in by the reply, so they are read only once no request is
    // waiting.
    ASSERT_TRUE(RunUntil([] { return !WaitManager::Instance().IsWaiting(); }));
    ExpectTrue({"require('net.Player').gold == 1250", "require('net.Player').notice ~= ''"});
    // The signature, the token and the session key all pass through this login, and none may
    // appear in the log.
    for (const char* secret : {"desktop-signature", "desktop-token", "session-1"})
        EXPECT_EQ(CountLogged(secret), 0) << secret;
}

} // namespace

} // namespace tarnwick
