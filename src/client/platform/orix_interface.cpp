/*
 * Runs the login over the SDK's command channel. OnCreate registers the reply method, SendCmd
 * sends a command, and the reply comes in through OnMessage as JSON. A successful login fills
 * SdkLogin, starts the connection and asks for the push token. That token is sent to the server
 * once both it and the player's login are there, whichever comes last.
 */
#include "client/platform/orix_interface.h"

#include "base/json.h"
#include "base/text.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/net/client.h"
#include "client/net/session/connect_server_manager.h"
#include "client/platform/android/extend_manager.h"

namespace tarnwick {

namespace {

const Registration<ORIXInterface> registration;

constexpr const char* replyMethod = "SDKCallBack";
constexpr const char* startPushCommand = "sdkcmd_startpush";

std::string GetStringFromJsonDic(const std::optional<JsonValue>& map, std::string_view key) {
    return map ? map->TextAt(key) : "";
}

void SendPushToken() {
    Client::Instance().Sender().PlayerSetDeviceTokenRequest(SdkLogin::Instance().googlePushToken);
}

void OnSuccess(const std::string& cmd, const std::string& data) {
    SdkLogin& login = SdkLogin::Instance();
    // `data` is JSON text of its own inside the reply, hence this second parse.
    const std::optional<JsonValue> values = JsonValue::TryParseObject(data, cmd);
    if (cmd == ORIXInterface::loginCommand) {
        // The identity is stored before Connect, so that it is in place when the connection
        // starts.
        login.platformId = GetStringFromJsonDic(values, "userId");
        login.orixSign = GetStringFromJsonDic(values, "orix_sign");
        login.orixLoginTime = GetStringFromJsonDic(values, "orix_login_time");
        ConnectServerManager::Instance().Connect(false);
        ORIXInterface::SendCmd(startPushCommand);
    } else if (cmd == startPushCommand) {
        login.googlePushToken = GetStringFromJsonDic(values, "googlePushToken");
        // A token that arrives before the player's login is only stored, and PlayerLoginEnd sends
        // it then.
        if (login.platformHasLogin) SendPushToken();
    }
}

void SDKCallBack(std::string_view jsonData) {
    const std::optional<JsonValue> reply = JsonValue::TryParseObject(jsonData, replyMethod);
    // A reply without a command or data, or with a code that is no number, is dropped here and no
    // listener hears of it.
    if (!reply || !reply->Find("cmd") || !reply->Find("data")) return;
    const std::optional<int> code = ParseNumber<int>(reply->TextAt("code"));
    if (!code) return;

    const std::string cmd = reply->TextAt("cmd");
    const std::string data = reply->TextAt("data");
    // Success is handled before the message goes out, so listeners find SdkLogin up to date. Any
    // other code reaches the listeners alone.
    if (OrixCmdCode{*code} == OrixCmdCode::sucess) OnSuccess(cmd, data);
    Message::Instance().Send(MsgCMD::OrixCallBack, {cmd, *code, data});
}

} // namespace

void ORIXInterface::OnCreate() {
    // The method comes first and the object second, the order in which DesktopSide reads them.
    // This must precede the first command, or its reply has nowhere to go.
    ExtendManager::CallAndroidStaticInterface("RegisterSDKCallBack", {replyMethod, "GameLooper"});
    SendCustomEvent("start_update");
}

bool ORIXInterface::OnMessage(std::string_view method, const std::string& text) {
    if (method == replyMethod) SDKCallBack(text);
    return method == replyMethod;
}

void ORIXInterface::SendCmd(const std::string& cmd, const std::string& info) {
    ExtendManager::CallAndroidStaticInterface("SendORIXCmd", {cmd, info});
}

void ORIXInterface::SendCustomEvent(const std::string& eventId) {
    SendCmd("sdkcmd_customevent_analytics",
            MakeJsonObject({{"customeEventName", eventId}, {"other", ""}}));
}

void ORIXInterface::PlayerLoginEnd() {
    // Set before the token is tested: if there is none yet, OnSuccess sees the flag and sends the
    // token when it comes.
    Login().platformHasLogin = true;
    if (!Login().googlePushToken.empty()) SendPushToken();
}

} // namespace tarnwick
