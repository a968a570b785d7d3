/*
 * Runs the client against the sample's game server and checks how packets travel between the
 * socket, the session and the Lua scripts. Dispatch logs in first and installs a script handler
 * that writes what it receives into one Lua string, which the tests then search. Frames sent by
 * the server carry a sequence number, an id and a body; replies are matched to waiting requests,
 * while pushes are only handed on. Time passes only as far as a test asks, so heartbeats and
 * time-outs come at chosen moments.
 */
#include "client/core/database_manager.h"
#include "client/net/net_fixture.h"
#include "client/scene/states/fsm.h"
#include "protocol/login.pb.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Logged in, with a handler that appends each message to `got`, and runs those of id 666.
struct Dispatch : NetFixture {
    // Logging in comes first, so its replies stay out of `got`. A body is noted after an equals
    // sign and an empty one as the id alone: 7 with body x and then 8 without one give "7=x 8 ".
    // The handler is handed over again by ResetLuaHandlerFun once it has been replaced.
    Dispatch() {
        LogIn();
        RunLua(R"(
            got = ""
            function LuaReceiver.Handler(id)
                if id == 50001 then return end
                got = got .. id .. (LuaProto.Empty and " " or "=" .. LuaProto.data .. " ")
                if id == 666 then loadstring(LuaProto.data)() end
            end
            LuaProto.ResetLuaHandlerFun())");
    }

    void AwaitMessage(const std::string& text) {
        ASSERT_TRUE(
            RunUntil([&] { return Eval("got").AsString().find(text) != std::string::npos; }));
    }
};

using Login = NetFixture;

TEST_F(Login, GoesThroughTheSdkToTheCastleAndARequestGetsItsReply) {
    LogIn();
    const auto auth = Packet::Deserialize<protocol::AuthRequest>(game.Requests(1001).at(0).body);
    EXPECT_EQ(auth.mode(), protocol::ORIX);
    EXPECT_FALSE(auth.has_test());
    EXPECT_EQ(auth.orix().orixsign(), "desktop-signature");
    EXPECT_EQ(game.Requests(1004).size(), 1u);
    EXPECT_EQ(DatabaseManager::Instance().Player().sessionKey, "session-1");
    EXPECT_TRUE(Global::Instance().isNewPlayer);
    EXPECT_EQ(Global::Instance().CurrentSceneState(), SceneState::Castle);

    RunLua("LuaSender.Collect()");
    AwaitReplies();
    ExpectTrue({"require('net.Player').gold == 1250", "require('net.Player').notice ~= ''"});
    for (const char* secret : {"desktop-signature", "desktop-token", "session-1"})
        EXPECT_EQ(CountLogged(secret), 0) << secret;
}

TEST_F(Dispatch, ScriptsSendAndReceiveRawBytes) {
    // The second Send sets no data and its body arrives empty, so the first one must have used the
    // data up. With false as second argument neither request makes the client wait.
    RunLua(R"(LuaProto.data = "a\0b" LuaProto.Send(7, false) LuaProto.Send(8, false))");
    AwaitRequests(8, 1);
    // The length is given because a string built from the literal alone would end at the zero
    // byte.
    EXPECT_EQ(game.Requests(7).at(0).body, std::string("a\0b", 3));
    EXPECT_EQ(game.Requests(8).at(0).body, "");
    EXPECT_FALSE(WaitManager::Instance().IsWaiting());

    game.SendBytes(Frame{1, 7, {"a\0b", 3}}.Encode() + Frame{2, 8}.Encode());
    AwaitMessage("8 ");
    ExpectTrue({R"(got == "7=a\0b 8 ")", "LuaProto.data == nil"});
    ExpectErrors({{"LuaProto.Send()", "invalid arguments to method: LuaProto.Send"},
                  {"LuaProto.Send(1, true, 2)", "invalid arguments to method: LuaProto.Send"}});
}

TEST_F(Dispatch, AFailingHandlerCostsOnlyItsOwnPacket) {
    protocol::ErrorMessage error;
    error.set_langkey("error_not_logged_in");
    // All three frames travel in one write. The first fails to decode before the scripts see it,
    // the second fails inside the handler after being noted, and the third must still arrive. That
    // is why `got` starts with 666.
    game.SendBytes(Frame{4, 1003, "broken"}.Encode() + Frame{5, 666, "error('oh')"}.Encode() +
                   Frame{6, 1000, Packet::Serialize(error)}.Encode());
    AwaitMessage("1000=");
    EXPECT_THAT(Eval("got").AsString(), testing::StartsWith("666="));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Client,Packet Error,seq:4 id:1003", HasSubstr("HeartBeatResponse"),
                            "Client,Packet Error,seq:5 id:666", HasSubstr("oh")));
    EXPECT_TRUE(Views().IsShow("TipView") || Views().IsShow("TipViewCenter"));

    // The body stays set after a failure, also once its packet has gone.
    game.Push({7, 666, "error('again')"});
    ASSERT_TRUE(RunUntil([&] { return CountLogged("again") > 0; }));
    // Collecting garbage and making a hundred new strings would overwrite the body's memory if Lua
    // no longer held on to it.
    RunLua("collectgarbage() junk = {} for i = 1, 100 do junk[i] = ('x'):rep(i) end");
    ExpectTrue({R"lua(LuaProto.data == "error('again')")lua"});
    TakeErrors();
}

TEST_F(Dispatch, NoPacketOfAnOldConnectionReachesANewOne) {
    SetGlobal("Reconnect", [this] { session.Connect(false); });
    // 777 is sent along with the packet whose handler reconnects, so it may already be queued by
    // then. The reply 101 belongs to the new login, and by that time a leaked 777 would have been
    // noted.
    game.SendBytes(Frame{1, 666, "Reconnect()"}.Encode() + Frame{2, 777}.Encode());
    AwaitMessage("101=");
    EXPECT_THAT(Eval("got").AsString(), testing::Not(HasSubstr("777 ")));
    EXPECT_EQ(game.CountConnections(), 2);
}

TEST_F(Dispatch, HeartBeatCarriesItsOwnNumberAndSetsTheClock) {
    game.Serve(1003, [](const Frame& request, int) {
        protocol::HeartBeatResponse response;
        response.set_timestamp(12345);
        return std::vector{Frame{request.seq, request.id, Packet::Serialize(response)}};
    });
    Pass(31, 10);
    AwaitMessage("1003=");
    const Frame beat = game.Requests(1003).at(0);
    EXPECT_EQ(Packet::Deserialize<protocol::HeartBeatRequest>(beat.body).seq(), beat.seq);
    EXPECT_EQ(DatabaseManager::Instance().SysTime(), 12345);
}

TEST_F(Dispatch, TheWaitViewStaysUntilEveryRequestIsAnswered) {
    // The two sends below take this number and the next one, which lets the test answer them by
    // hand and in reverse order.
    const std::uint16_t first = Packet::GetNextSeqId();
    RunLua("LuaProto.Send(7) LuaProto.Send(8)");
    const Ref<SceneObject> spinner = Find("WaitView", "Center/Loading");
    // The spinner is still hidden after 0.4 seconds and shows by 0.6, so quick replies cause no
    // flicker. Its angle of 354 is a turn of 6 degrees backwards from 0.
    Pass(0.4);
    EXPECT_FALSE(spinner->IsActive());
    Pass(0.2);
    EXPECT_TRUE(spinner->IsActive());
    Pass(0.2);
    EXPECT_NEAR(spinner->GetNode().LocalEulerAngles().z, 354, 0.01);

    // A push answers nothing, whatever its number.
    game.SendBytes(Frame{first, 50'000}.Encode() + Frame{std::uint16_t(first + 1), 8}.Encode());
    AwaitMessage("8 ");
    EXPECT_TRUE(Views().IsShow("WaitView"));
    game.Push({first, 7});
    AwaitMessage("7 ");
    EXPECT_FALSE(Views().IsShow("WaitView"));
}

TEST_F(Dispatch, AnUnansweredRequestReconnectsButALoginMayWaitWhileTheServerTalks) {
    game.Serve(101, nullptr);
    RunLua("LuaProto.Send(101)");
    // The login request gets no reply while heartbeats do. After 995 + 9 = 1004 seconds nothing is
    // reported; 2 seconds later the time-out is logged and a second account check shows the
    // reconnect.
    Pass(995, 30);
    AwaitMessage("1003=");
    Pass(9, 30);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Pass(2, 30);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cmd=101 request timeout...")));
    AwaitRequests(1001, 2);
}

} // namespace

} // namespace tarnwick
