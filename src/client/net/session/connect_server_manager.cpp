/*
 * Connects to the game server, authenticates, and retries or starts over when that fails.
 * `Connect` reports to `OnConnect`, which puts either `Authenticate` or `Retry` on the one timer
 * `timeId`. When the retries or the time-out run out, `UnConnectTip` raises a dialog whose
 * callback is `ReStartGame`, and `ReStartGameCallback` then picks the next step by `loginType`.
 * The restarts call `ClearData` before they connect, because it closes the socket and removes the
 * timer.
 */
#include "client/net/session/connect_server_manager.h"

#include "base/error.h"
#include "base/log.h"
#include "client/core/build_settings.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/core/timer_manager.h"
#include "client/core/utils/device_state.h"
#include "client/core/utils/log.h"
#include "client/fx/rewards/fly_effect_manager.h"
#include "client/fx/rewards/resource_harvest_manager.h"
#include "client/fx/widget_ani/ani_play_manager.h"
#include "client/net/client.h"
#include "client/net/session/wait_manager.h"
#include "client/platform/orix_interface.h"
#include "client/resources/language/language_id.h"
#include "client/resources/language/language_manager.h"
#include "client/scene/states/change_scene_manager.h"
#include "client/scene/states/fsm.h"
#include "client/ui/helper/tips.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/device/preferences.h"
#include "protocol/login.pb.h"

namespace tarnwick {

namespace {

constexpr int fallbackPort = 9301;
constexpr int avatarPort = 9010;
constexpr float authTimeout = 8;

// Half a second longer than a connect attempt may take, so that one attempt has timed out before
// the next begins: a time-out of 5 gives a period of 5.5.
float RetryPeriod() {
    return Client::Instance().MainSocket().connectTimeout + 0.5f;
}

UIManager& Views() {
    return UIManager::Instance();
}

void HideIfShown(const char* view) {
    if (Views().IsShow(view)) Views().Hide(view);
}

bool IsInLoginState() {
    return Global::Instance().CurrentSceneState() == SceneState::Login;
}

} // namespace

int ConnectServerManager::ReadPort(std::string_view text) {
    if (const std::optional<int> number = ParsePort(text)) return *number;
    throw Error("\"{}\" is not a port", text);
}

const std::string& ConnectServerManager::Account() {
    if (account.empty()) account = Preferences::Instance().GetString("Account");
    return account;
}

void ConnectServerManager::SetAccount(std::string value) {
    account = std::move(value);
    Preferences::Instance().SetString("Account", account);
}

// The order is the value of this session, the stored one, then the build setting; an empty text
// counts as not set.
std::string ConnectServerManager::IP() const {
    const std::string known = ip.empty() ? Preferences::Instance().GetString("IP") : ip;
    return known.empty() ? BuildSettings::Instance().Get("serverHost") : known;
}

void ConnectServerManager::SetIP(std::string value) {
    ip = std::move(value);
    Preferences::Instance().SetString("IP", ip);
}

// 0 counts as not set, in the field and in the preference alike. The fallback is kept in the field
// but not stored.
int ConnectServerManager::PORT() {
    if (port == 0) port = Preferences::Instance().GetInt("PORT");
    if (port == 0) port = fallbackPort;
    return port;
}

void ConnectServerManager::SetPORT(int value) {
    port = value;
    Preferences::Instance().SetInt("PORT", port);
}

std::string ConnectServerManager::AvatarUrl() const {
    return avatarUrl.empty() ? fmt::format("{}:{}", IP(), avatarPort) : avatarUrl;
}

void ConnectServerManager::SetData(std::string newAccount, std::string newIp, int newPort) {
    SetAccount(std::move(newAccount));
    // Reads the field, since `newAccount` has been moved from by now.
    loginType = account.empty() ? eLoginType::Visitors : eLoginType::Account;
    SetIP(std::move(newIp));
    SetPORT(newPort);
}

void ConnectServerManager::SetServerData(const ServerData& server) {
    loginType = eLoginType::Sdk;
    TakeServer(server);
}

void ConnectServerManager::SetTestSSOLoginData(std::string jwt, const ServerData& server) {
    loginType = eLoginType::TestSSO;
    testSSOjwt = std::move(jwt);
    TakeServer(server);
}

void ConnectServerManager::TakeServer(const ServerData& server) {
    serverCode = server.serverId;
    serverName = server.serverName;
    avatarUrl = server.avatarUrl;
    SetIP(server.ip);
    SetPORT(ReadPort(server.port));
}

void ConnectServerManager::SetTestSDKLoginData(std::int64_t playerId, std::string newIp,
                                               int newPort, std::string newAvatarUrl) {
    loginType = eLoginType::TestSdkLogin;
    loginPlayerId = playerId;
    avatarUrl = std::move(newAvatarUrl);
    SetIP(std::move(newIp));
    SetPORT(newPort);
}

void ConnectServerManager::Connect(bool isAlert) {
    if (isUnConnectTip) return;
    if (isAlert) Views().Show(WindowName::ConnectWaitView, {connectNum});
    // Replies to requests of the old connection will not come, and left in the list they would
    // turn overdue and start another reconnect.
    WaitManager::Instance().Clear();
    Client::Instance().Connect(ip, port, [this](ConnectState state) { OnConnect(state); });
}

void ConnectServerManager::OnConnect(ConnectState state) {
    TimerManager& timers = TimerManager::Instance();
    if (state == ConnectState::Connected) {
        // Ends the retries that led here and sets `sendNum` to 0, without which `Authenticate`
        // would take its first call for the time-out.
        ClearRetry();
        timers.Add(
            timeId, [this](int) { Authenticate(); }, authTimeout, 1, true);
    } else {
        // Repeats until `ClearRetry` removes it, either on a connection or by way of
        // `UnConnectTip` when the retries are used up.
        timers.Add(
            timeId, [this, state](int) { Retry(state); }, RetryPeriod(), TimerManager::forever,
            false);
    }
}

// Runs on connecting, when `timeId` is not yet set and so nothing is removed, and again at the
// time-out unless the answer has come.
void ConnectServerManager::Authenticate() {
    // The first call finds `sendNum` at 0 and sends the request, which makes it 1; the call at the
    // time-out therefore shows the failure dialog. While a scene is changing, neither happens.
    if (!ChangeSceneManager::Instance()->isChange)
        sendNum == 0 ? SendAuthRequest() : UnConnectTip();
    TimerManager::Instance().Remove(timeId);
}

void ConnectServerManager::SendAuthRequest() {
    sendNum = 1;
    ClientSender sender = Client::Instance().Sender();
    if (!Global::Instance().isUseOrix) return sender.LoginAuthRequest(protocol::TEST, account);
    const SdkLogin& login = ORIXInterface::Login();
    sender.OrixLoginAuthRequest(login.platformId, login.orixSign, login.orixLoginTime,
                                login.googlePushToken);
}

void ConnectServerManager::Retry(ConnectState state) {
    // Compares the count before it is raised: calls that find 0, 1 and 2 retry, and the one that
    // finds 3 gives up. With the first attempt that makes four, and the wait view shows 1, 2 and
    // 3.
    if (connectNum++ >= ConnectRetryTime) return UnConnectTip();
    Connect(true);
    GameUtils::Log(fmt::format(
        "OnConnect,ConnectState={},num={}",
        state == ConnectState::ConnectTimeOut ? "ConnectTimeOut" : "ConnectError", connectNum));
}

void ConnectServerManager::UnConnectTip() {
    // While this is set, `Connect` returns at once, so an overdue request cannot reconnect behind
    // the dialog. `ReStartGameCallback` and `ForceReConnect` take it down.
    isUnConnectTip = true;
    ClearData();
    const LanguageManager& texts = LanguageManager::Instance();
    UIHelper::ReatartCallBack1(texts.GetLanguage(LanguageId::error_title_opps),
                               texts.GetLanguage(LanguageId::error_server_fail_retry),
                               [this] { ReStartGame(true); });
}

void ConnectServerManager::ReStartGame(bool isConnect) {
    isReStartConnect = isConnect;
    if (IsInLoginState()) {
        Guarded([this] { ClearData(); });
        // The login state is already current and will not be entered again, so the callback has to
        // be called from here.
        ReStartGameCallback();
    } else {
        Guarded([] { Views().HideAll(); });
        Guarded([this] { ClearData(); });
        EnterLoginState();
    }
    HideIfShown(WindowName::DialogView);
}

void ConnectServerManager::EnterLoginState() {
    const std::shared_ptr<FSM> states = Global::Instance().sceneFSM;
    // Returns before `isRestarting` is set, as no state is entered that would lead to the callback
    // and clear it.
    if (!states || IsInLoginState()) return;
    isRestarting = true;
    states->SetState(SceneState::Login);
}

void ConnectServerManager::ReStartGameCallback() {
    isRestarting = false;
    isUnConnectTip = false;
    switch (loginType) {
        case eLoginType::Account:
            return isReStartConnect ? Connect(false) : Views().Show(WindowName::LoginView, {true});
        case eLoginType::Sdk:
        case eLoginType::TestSSO:
            // Takes the flag down, so that a later callback connects only if a restart has asked
            // for it again.
            if (std::exchange(isReStartConnect, false)) Connect(false);
            return;
        default: return Connect(false);
    }
}

// A script that raises in any of these steps does not keep the others from starting over.
void ConnectServerManager::ReloadGame() {
    Guarded([] { Views().HideAll(); });
    Guarded([this] { ClearData(); });
    isReStartConnect = true;
    Global::Instance().loadStep = Global::loadStepOver;
    ChangeSceneManager::Instance()->animType = eChangeAnim::None;
    if (IsInLoginState()) {
        // No state is entered that would connect. The pause spares a server that keeps dropping us.
        const auto reconnect = [this](int) {
            // Must come before the callback, which may connect and put a new timer under `timeId`;
            // removing it afterwards would drop that one.
            TimerManager::Instance().Remove(timeId);
            ReStartGameCallback();
        };
        TimerManager::Instance().Add(timeId, reconnect, RetryPeriod(), 1, false);
    }
    // Does nothing in the login state, where the timer above does the work instead.
    Guarded([this] { EnterLoginState(); });
    // Comes after `HideAll`, which would otherwise take the loading view down as well.
    Views().Show(WindowName::LoadingView, {true, 0.5f});
}

void ConnectServerManager::ForceReConnect() {
    if (isOnlineKicked) return;
    // Cleared before anything else, since `Connect` refuses to run while it is set.
    isUnConnectTip = false;
    if (IsInLoginState()) return ReStartGame(true);

    const int state = Global::Instance().CurrentSceneState();
    // In these two states the open views give way to the main view; in the others they stay as
    // they are.
    if (state == SceneState::Castle || state == SceneState::Map) {
        Views().HideAll();
        Views().ShowLua(WindowName::MainView, UILayer::Default, false);
    }
    ClearData();
    Connect(true);
}

void ConnectServerManager::ClearData() {
    // Goes with the connection: a pending time-out or retry would otherwise still act after the
    // socket is closed.
    ClearRetry();
    Client::Instance().Close();
    WaitManager::Instance().Clear();
    ResourceHarvestManager::Instance().Clear();
    FlyEffectManager::Instance().Clear();
    DatabaseManager::Instance().Clear();
    AniPlayManager::Instance().Clear();
    GameUtils::GC(true);
}

void ConnectServerManager::LoginRequestFailed() {
    const auto timeOut = [this](int) {
        TimerManager::Instance().Remove(timeId);
        if (IsInLoginState()) UnConnectTip();
    };
    // Shares `timeId` with the authentication, so `ClearRetry` cancels this time-out too.
    TimerManager::Instance().Add(timeId, timeOut, authTimeout, 1, false);
}

void ConnectServerManager::ClearRetry() {
    sendNum = connectNum = 0;
    TimerManager::Instance().Remove(timeId);
    HideIfShown(WindowName::ConnectWaitView);
}

void ConnectServerManager::OnlineKicked() {
    // Nothing in this class takes the flag down again, so `ForceReConnect` stays without effect
    // from here on.
    isOnlineKicked = true;
    // Before `isFinish` only the flag is kept. `CheckOnlineKicked` comes back here later, and the
    // clearing is done then.
    if (!Global::Instance().isFinish) return;
    ClearData();
    // The player is shown nothing: the texts of the notice are looked up and left unused.
    const LanguageManager& texts = LanguageManager::Instance();
    [[maybe_unused]] const std::string tip = texts.GetLanguage(LanguageId::OnlineKickedTip);
    [[maybe_unused]] const std::string button = texts.GetLanguage(LanguageId::OnlineKickedBtn);
}

bool ConnectServerManager::CheckOnlineKicked() {
    if (isOnlineKicked) OnlineKicked();
    return isOnlineKicked;
}

} // namespace tarnwick
