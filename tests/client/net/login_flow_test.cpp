/*
 * Drives the login views by clicks and typed text, and checks which account, server and port the
 * session ends up using. The start makes one connection, whose login request stays unanswered;
 * after that the session's data is cleared and each test logs in by its own way. Sign-up replies
 * come from the sample's HTTP server, where a test can replace them. Messages that the client
 * broadcasts are collected in order in `heard`, once a test has registered for them.
 */
#include "client/net/login/login_flow.h"

#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/net/login/sign_up.h"
#include "client/net/net_fixture.h"
#include "client/platform/services/google_translate.h"
#include "client/resources/loading/load_manager.h"
#include "client/resources/update/check_version_manager.h"
#include "engine/device/preferences.h"
#include "protocol/login.pb.h"
#include "widgets/controls/text_input.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Started but not logged in, and off the SDK's channel, as a developer's build is.
struct DeveloperLogin : NetFixture, IMessage {
    DeveloperLogin() {
        // Without a reply to 101 the login stops short of the castle. The start has already sent
        // one account check, so the tests wait for the second 1001.
        game.Serve(101, nullptr);
        Start();
        AwaitRequests(1004, 1);
        session.ClearData();
        Global::Instance().isUseOrix = false;
    }

    void RecvMsg(int cmd, const Args& data) override {
        heard.emplace_back(cmd, data);
        // Looks at the dialog at the moment the message arrives; a look after the frames have run
        // could not tell which came first.
        wasDialogUp = Views().IsShow("SystemTipsView");
    }

    void Choose(const std::string& button) {
        Views().Show("SelectLoginView", {[](const Args& answer) {
                         LoginFlow::SelectLoginCallback(answer[0].AsString());
                     }});
        Click("SelectLoginView", "Center/" + button);
    }

    TextInput& Input(const std::string& view, const std::string& name) {
        return *Find(view, "Center/" + name)->GetComponent<TextInput>();
    }

    void SignUpAnswers(const std::string& body) {
        // The body is copied into the handler, which goes on serving after this call returns.
        http.Serve("/signUp", [body](const ServedRequest&) { return ServedReply{.body = body}; });
    }

    HttpServer& http = server.Http();
    std::vector<std::pair<int, Args>> heard;
    bool wasDialogUp = false;
};

TEST_F(DeveloperLogin, AnAccountLogsInWithItsName) {
    Choose("AccountLoginBtn");
    std::vector<std::string> ports;
    // The presses are recorded one by one because ports repeat, as 9002 does on the fifth and
    // sixth, so a single value would not show the place in the list.
    for (int press = 0; press < 8; ++press) {
        Click("LoginView", "Center/SelectBtn");
        ports.push_back(Input("LoginView", "Port").Value());
    }
    EXPECT_THAT(ports, ElementsAre("9301", "9000", "9001", "9005", "9002", "9002", "9000", "9301"));

    Input("LoginView", "Account").SetValue("ada");
    // One more than the highest port, 65535, so the login must be refused and no account set.
    Input("LoginView", "Port").SetValue("65536");
    Click("LoginView", "Center/LoginBtn");
    EXPECT_FALSE(session.IsAccount());

    Input("LoginView", "Port").SetValue(std::to_string(game.Port()));
    Click("LoginView", "Center/ToggleBg");
    Click("LoginView", "Center/LoginBtn");
    AwaitRequests(1001, 2);
    const auto auth = Packet::Deserialize<protocol::AuthRequest>(game.Requests(1001)[1].body);
    EXPECT_EQ(auth.test().name(), "ada");
    EXPECT_FALSE(auth.has_orix());
    EXPECT_TRUE(Global::Instance().ChineseVersion);
    EXPECT_EQ(Preferences::Instance().GetString("Account"), "ada");

    session.ReStartGame(false);
    // Nothing is typed again after the restart: the login must work with what the view already
    // holds.
    Click("LoginView", "Center/LoginBtn");
    AwaitRequests(1001, 3);
}

TEST_F(DeveloperLogin, ARestartConnectsAtOnceUnlessAHotFixIsPending) {
    Message::Instance().Add(MsgCMD::ReloadHotFix, *this);
    Message::Instance().Add(MsgCMD::InitLoad, *this);
    // A pending hot fix turns the login button into a request to reload, with no connection made.
    // The visitors' button connects even then.
    const struct {
        const char* button;
        bool isPending;
        int connects;
        std::vector<int> sent;
    } cases[] = {
        {"LoginBtn", false, 1, {}},
        {"LoginBtn", true, 0, {MsgCMD::ReloadHotFix}},
        {"VisitorsBtn", true, 1, {}},
    };
    for (const auto& [button, isPending, connects, sent] : cases) {
        session.ClearData();
        LoadManager::Instance().NeedReloadHotRes = isPending;
        Views().Show("LoginView", {true});
        Pass(0);
        Input("LoginView", "Account").SetValue("ada");
        Input("LoginView", "Port").SetValue(std::to_string(game.Port()));
        // Connections add up over the cases, so only the difference counts. `heard` is emptied
        // after each case for the same reason.
        const int before = game.CountConnections();
        Click("LoginView", std::string("Center/") + button);
        Pass(0.2, 2);
        EXPECT_EQ(game.CountConnections() - before, connects) << button << isPending;
        std::vector<int> heardIds;
        for (const auto& [cmd, data] : std::exchange(heard, {})) heardIds.push_back(cmd);
        EXPECT_EQ(heardIds, sent) << button << isPending;
        Views().Hide("LoginView");
    }
}

TEST_F(DeveloperLogin, APlayerIdIsLookedUpAndItsServerJoined) {
    // A port other than the game's, so that reaching the game server proves the looked-up port was
    // used.
    session.SetPORT(1);
    Choose("TestSDKLoginBtn");
    Click("PlayerIdLoginView", "Center/LoginBtn1");
    EXPECT_THAT(TakeErrors(), ElementsAre("Id不能为空"));

    // This is 2^53 + 1, which a double cannot hold: a detour through one would give
    // 9007199254740992.
    Input("PlayerIdLoginView", "UserId").SetValue("9007199254740993");
    Click("PlayerIdLoginView", "Center/LoginBtn1");
    AwaitRequests(1001, 2);
    EXPECT_EQ(session.loginPlayerId, 9007199254740993);
    EXPECT_TRUE(Global::Instance().IsOuterNet);
    EXPECT_EQ(Preferences::Instance().GetString("SDKLoginPlayerId"), "9007199254740993");
}

TEST_F(DeveloperLogin, TheIntranetSignUpIsSignedAndItsTokenStaysOutOfTheLog) {
    Choose("SSOLoginBtn");
    Input("SSOLoginView", "UserId").SetValue("abc");
    Click("SSOLoginView", "Center/LoginBtn");
    AwaitRequests(1001, 2);
    SignUp::Instance().GetServerInfo(7);
    AwaitRequests(1001, 3);

    const std::vector<ServedRequest> requests = http.Requests();
    // The whole body is compared as text, so the order of the fields and the quoting of numbers
    // count as well as the values.
    EXPECT_EQ(
        std::ranges::find(requests, "/signUp", &ServedRequest::path)->body,
        R"({"userId":"abc","iconUrl":"2","sex":"3","sign":"E688E4ABC6604BBACEF93D98FA2138C8",)"
        R"("timeStamp":"12345","platform":"","version":"1.0.0","country":"","serverId":"7",)"
        R"("ticket":""})");
    EXPECT_EQ(session.testSSOjwt, "development-token");
    EXPECT_EQ(GoogleTranslate::GetInstance()->apikey, "development-token");
    // The reply does get logged, which gives the next check its meaning: the token is missing from
    // a line that is there.
    EXPECT_EQ(CountLogged(R"("serverName":"Development")"), 1);
    EXPECT_EQ(CountLogged("development-token"), 0);
}

TEST_F(DeveloperLogin, AFailedSignUpGoesRoundTheFallbacks) {
    CheckVersionManager::Instance().backupLoginUrl1 = http.Url() + "signUp/a";
    CheckVersionManager::Instance().backupLoginUrl2 = http.Url() + "signUp/b";
    // A reply without a code counts as a failure just as an error code does.
    SignUpAnswers("{}");
    SignUp::Instance().GetServerInfo(7);
    std::vector<std::string> paths;
    for (int failures = 1; failures <= 5; ++failures) {
        // The first attempt goes out at once and each later one only after a wait, which 5.01
        // seconds covers.
        if (failures > 1) Pass(5.01);
        ASSERT_TRUE(RunUntil([&] { return CountLogged("ServerInfoCallback error") == failures; }));
        // Cuts off the seven characters of "/signUp": "/signUp/a" becomes "/a", and the main
        // address an empty string.
        paths.push_back(http.Requests().back().path.substr(7));
    }
    // Either fallback may come first, but the order then holds: main, one, other, main, and the
    // first fallback again.
    EXPECT_THAT(paths, testing::AnyOf(ElementsAre("", "/a", "/b", "", "/a"),
                                      ElementsAre("", "/b", "/a", "", "/b")));
    EXPECT_EQ(TakeErrors().size(), 5u);
}

TEST_F(DeveloperLogin, ARefusalIsAnnouncedAndABadPortIsNotJoined) {
    Global::Instance().isUseSdk = true;
    for (const int cmd : {MsgCMD::ServerMaintain, MsgCMD::ServerError})
        Message::Instance().Add(cmd, *this);
    // A good code with status 3 announces maintenance without arguments. Any failing code is
    // announced as text, so the number 502 arrives as "502".
    const std::pair<const char*, std::pair<int, Args>> cases[] = {
        {R"({"code": "0000", "serverStatus": 3})", {9075, {}}},
        {R"({"code": 502})", {9076, {"502"}}},
    };
    for (const auto& [reply, message] : cases) {
        SignUpAnswers(reply);
        SignUp::Instance().GetServerInfo(1);
        ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(message));
        EXPECT_TRUE(std::exchange(wasDialogUp, false)) << reply;
    }

    // 70000 is above 65535. The reply is otherwise a success, yet the session must keep its old
    // port and make no second connection.
    SignUpAnswers(R"({"code": "0000", "serverVersion": "1.0.0", "serverPort": "70000"})");
    SignUp::Instance().GetServerInfo(1);
    ASSERT_TRUE(RunUntil([&] { return CountLogged("is not a port") > 0; }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("70000")));
    EXPECT_EQ(session.PORT(), game.Port());
    EXPECT_EQ(game.CountConnections(), 1);
}

} // namespace

} // namespace tarnwick
