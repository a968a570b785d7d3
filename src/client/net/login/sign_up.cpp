#include "client/net/login/sign_up.h"

#include "base/codec/digest.h"
#include "base/random.h"
#include "client/core/build_settings.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/core/timer_manager.h"
#include "client/core/utils/log.h"
#include "client/net/session/connect_server_manager.h"
#include "client/platform/sdk/platform_manager.h"
#include "client/platform/sdk/platfrom_base.h"
#include "client/platform/services/google_translate.h"
#include "client/platform/services/log_report_manager.h"
#include "client/resources/loading/http_manager.h"
#include "client/resources/update/check_version_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/device/preferences.h"

namespace tarnwick {

namespace {

constexpr float retryPeriod = 5;

const std::string& Setting(std::string_view key) {
    return BuildSettings::Instance().Get(key);
}

std::string WithoutToken(const JsonValue& reply) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& [key, value] : reply.Members())
        shown.emplace_back(key, key == "jwt" ? "" : value.ToText());
    return MakeJsonObject(shown);
}

/// The game server's token is also the key of the translation service and of the log's reports.
void HandOver(const std::string& token) {
    GoogleTranslate::GetInstance()->SetDefaultApiKey(token);
    if (const Ref<LogReportManager> reports = LogReportManager::Instance())
        reports->SetToken(token);
}

/// The dialog hears the bus only while it is shown.
void Announce(int cmd, const Args& data = {}) {
    UIManager::Instance().Show(WindowName::SystemTipsView);
    Message::Instance().Send(cmd, data);
}

} // namespace

SignUp::SignUp() : loginUrl(Setting("loginUrl")) {}

void SignUp::GetServerInfo(int serverId) {
    TimerManager::Instance().Remove(httpRetryTimer);
    changeServerId = serverId;
    const bool isIntranet = !Global::Instance().isUseSdk && Global::Instance().isIntranetSSO;
    if (isIntranet) loginUrl = Setting("intranetLoginUrl");
    HttpManager::Instance().Send(loginUrl, {}, isIntranet ? IntranetRequest() : "{}",
                                 std::bind_front(&SignUp::ServerInfoCallback, this));
}

std::string SignUp::IntranetRequest() const {
    const std::string& timeStamp = Setting("signTimeStamp");
    std::string sign = Md5Hex(Setting("signKey") + intranetSsoUserId + timeStamp);
    for (char& digit : sign) digit = static_cast<char>(std::toupper(digit));
    return MakeJsonObject({{"userId", intranetSsoUserId},
                           {"iconUrl", "2"},
                           {"sex", "3"},
                           {"sign", sign},
                           {"timeStamp", timeStamp},
                           {"platform", PlatformManager::OSPlatfrom()},
                           {"version", CheckVersionManager::Instance().version},
                           {"country", Preferences::Instance().GetString("country")},
                           {"serverId", std::to_string(changeServerId)},
                           {"ticket", ""}});
}

void SignUp::ServerInfoCallback(const std::optional<std::string>& data) {
    TimerManager& timers = TimerManager::Instance();
    timers.Remove(httpRetryTimer);
    const std::optional<JsonValue> reply = JsonValue::TryParseObject(data.value_or(""), "signUp");
    if (!reply || reply->Members().empty()) {
        GameUtils::LogError("ServerInfoCallback error,reconnection");
        return timers.Add(
            httpRetryTimer, [this](int) { Retry(); }, retryPeriod, TimerManager::forever, false);
    }

    changeServerId = 0;
    const std::string code = reply->TextAt("code");
    const std::string status = reply->TextAt("serverStatus");
    if (code != "0000") return Announce(MsgCMD::ServerError, {code});
    if (status == "0" || status == "3") return Announce(MsgCMD::ServerMaintain);
    if (!CheckVersionManager::Instance().ForceUpdateVersion(reply->TextAt("serverVersion")))
        Join(*reply);
}

void SignUp::Join(const JsonValue& reply) {
    ConnectServerManager& session = ConnectServerManager::Instance();
    const ServerData server{reply.TextAt("serverId"), reply.TextAt("serverName"),
                            reply.TextAt("serverHost"), reply.TextAt("serverPort"),
                            reply.TextAt("avatarUrl")};
    const std::string token = reply.TextAt("jwt");
    if (Global::Instance().isUseSdk) {
        session.SetServerData(server);
        if (const Ref<PlatfromBase> platform = PlatformManager::platfrom()) {
            platform->account.token = token;
            platform->account.serverCode = server.serverId;
            platform->account.serverName = server.serverName;
        }
        HandOver(token);
    } else if (Global::Instance().isIntranetSSO) {
        session.SetTestSSOLoginData(token, server);
        HandOver(token);
    }
    session.Connect(false);
    GameUtils::Log(WithoutToken(reply));
}

void SignUp::Retry() {
    std::vector<std::string>& rotation = loginServerUrlAndBackupIp;
    if (rotation.empty()) {
        const CheckVersionManager& update = CheckVersionManager::Instance();
        rotation = {
            loginUrl,
            update.backupLoginUrl1.empty() ? Setting("backupLoginUrl1") : update.backupLoginUrl1,
            update.backupLoginUrl2.empty() ? Setting("backupLoginUrl2") : update.backupLoginUrl2};
        if (Random::Instance().Integer(0, 1) == 1) std::swap(rotation[1], rotation[2]);
    }
    loginServerUrlIndex = (loginServerUrlIndex + 1) % rotation.size();
    loginUrl = rotation[loginServerUrlIndex];
    GetServerInfo(changeServerId);
}

} // namespace tarnwick
