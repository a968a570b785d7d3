#include "client/net/login/login_flow.h"

#include "base/text.h"
#include "client/core/boot/game.h"
#include "client/core/build_settings.h"
#include "client/core/global.h"
#include "client/core/msg_cmd.h"
#include "client/core/text/number_text.h"
#include "client/core/timer_manager.h"
#include "client/core/utils/log.h"
#include "client/net/login/sign_up.h"
#include "client/net/session/connect_server_manager.h"
#include "client/platform/sdk/platform_manager.h"
#include "client/platform/sdk/platfrom_base.h"
#include "client/resources/loading/http_manager.h"
#include "client/scene/states/fsm.h"
#include "client/ui/manager/ui_manager.h"

namespace tarnwick::LoginFlow {

namespace {

// Two of the SDK's kinds of logout.
constexpr int logoutAndReconnect = 5;
constexpr int logoutAndAwaitLogin = 8;

void TestSdkLoginCallback(std::int64_t playerId, const std::optional<std::string>& data) {
    const std::optional<JsonValue> reply =
        JsonValue::TryParseObject(data.value_or(""), "queryRole");
    const std::string code = reply ? reply->TextAt("Code") : "";
    if (code != "1000")
        return GameUtils::LogError("TestSdkLoginCallback error,reconnection,code=====" + code);

    ConnectServerManager& session = ConnectServerManager::Instance();
    session.SetTestSDKLoginData(playerId, reply->TextAt("Host"),
                                ConnectServerManager::ReadPort(reply->TextAt("Port")),
                                reply->TextAt("AvatarUrl"));
    session.Connect(false);
}

} // namespace

void OnPlayerLogined() {
    const Global& global = Global::Instance();
    if (!global.isUseSdk && global.isFinish) global.sceneFSM->SetState(SceneState::Castle);
}

void OnSdkRoleLogin(std::string_view error) {
    GameUtils::GetLong(error);
}

void OnSdkLogout(std::string_view error, std::string_view logoutType) {
    if (GameUtils::GetLong(error) >= 0) return;
    ConnectServerManager& session = ConnectServerManager::Instance();
    const std::optional<int> type = ParseNumber<int>(logoutType);
    if (type == logoutAndReconnect) {
        session.ReStartGame(true);
    } else if (type == logoutAndAwaitLogin) {
        session.ClearData();
        TimerManager::Instance().Add([&session](int) { session.ReStartGame(false); }, 0.1f, 1,
                                     false);
    } else {
        session.ReStartGame(false);
        if (const Ref<PlatfromBase> platform = PlatformManager::platfrom()) platform->SdkLogin({});
    }
}

void SelectLoginCallback(std::string_view loginName) {
    UIManager& views = UIManager::Instance();
    if (loginName == "TestSDKLoginBtn") {
        Global::Instance().isTestSdkLogin = true;
        views.Show("PlayerIdLoginView", {[](const Args& answer) {
                       GetPlayerIdCallback(answer.at(0).AsString(), answer.at(1).AsBool());
                   }});
    } else if (loginName == "SSOLoginBtn") {
        Global::Instance().isIntranetSSO = true;
        views.Show(WindowName::SSOLoginView,
                   {[](const Args& answer) { IntranetSSOLoginCallback(answer.at(0).AsString()); }});
    } else if (loginName == "AccountLoginBtn") {
        views.Show(WindowName::LoginView);
        Message::Instance().Add(MsgCMD::InitLoad, Game::Instance());
        Message::Instance().Add(MsgCMD::ReloadHotFix, Game::Instance());
    }
}

void GetPlayerIdCallback(std::string_view playerId, bool isOuterNet) {
    const std::int64_t loginPlayerId = GameUtils::GetLong(playerId);
    Global::Instance().IsOuterNet = isOuterNet;
    Game::Instance().startUp.InitLoad();

    const std::string& service =
        BuildSettings::Instance().Get(isOuterNet ? "roleQueryUrl" : "intranetRoleQueryUrl");
    HttpManager::Instance().Get(fmt::format("{}?roleId={}", service, loginPlayerId),
                                std::bind_front(TestSdkLoginCallback, loginPlayerId));
}

void IntranetSSOLoginCallback(std::string intranetSsoUserId) {
    SignUp::Instance().intranetSsoUserId = std::move(intranetSsoUserId);
    Game::Instance().startUp.InitLoad();
}

} // namespace tarnwick::LoginFlow
