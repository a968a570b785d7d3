/*
 * Carries game calls to the SDK and the SDK's answers back to the game. A call fills a record kept
 * in the component, turns it into JSON and passes it to the layer that Init chose. An answer
 * enters through OnMessage, which picks the handler by name; the handler parses the text into its
 * record and, for login, payment, role login and logout, sends a bus message. Since the records
 * outlive each call, a field that is not set again goes out with its former value.
 */
#include "client/platform/sdk/platfrom_base.h"

#include "base/error.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/core/utils/log.h"
#include "client/platform/android/android_platform_tool.h"
#include "client/resources/files/hash_utils.h"
#include "client/resources/language/language_id.h"
#include "client/resources/language/language_manager.h"
#include "client/ui/helper/tips.h"

namespace tarnwick {

namespace {

using namespace SDKProtocol::Pavoc;

const Registration<PavoPlatform> registration;

std::string TextAt(const Args& args, std::size_t index) {
    return ArgAt(args, index).ToText();
}

/// An error code as the SDK sends it; anything that is no whole number counts as none.
int ErrorNumber(const std::string& error) {
    return ParseNumber<int>(error).value_or(0);
}

/// The answer as it came, less the signature, which must not reach a log.
std::string WithoutSignature(const JsonValue& answer) {
    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [key, value] : answer.Members()) {
        // Matches only the exact top-level name, so another member that must stay out of the log
        // has to be added here.
        if (key != "sign") members.emplace_back(key, value.ToText());
    }
    return MakeJsonObject(members);
}

/// An answer that is no JSON object says nothing, so it is dropped. Its text stays out of the log,
/// since it may carry a signature.
void Dropped(std::string_view method) {
    Log::Warning("{}: the answer is no JSON object, and is dropped", method);
}

const std::string& CurrentLanguage() {
    return LanguageManager::Instance().language;
}

} // namespace

// Replaces the do-nothing layer that the member starts with, so sdk is never null and calls made
// before Init simply have no effect.
void PlatfromBase::Init() {
    const Global& global = Global::Instance();
    if (global.isLog || global.isRelease || global.isUseSdk) {
        sdk = std::make_unique<VxSdkAndroid>();
        return;
    }
    GameUtils::LogError("Use VxSdkBase");
    sdk = std::make_unique<VxSdkBase>();
    sdkRoleLoginedComplate = false;
}

// Looks the name up in a table of member pointers. The calls through them are still virtual, so an
// override in a derived platform is the one that runs. True means the name was known, even if the
// handler then dropped the text; false means no handler has that name.
bool PlatfromBase::OnMessage(std::string_view method, const std::string& text) {
    using Answer = void (PlatfromBase::*)(const std::string&);
    static const std::pair<std::string_view, Answer> answers[] = {
        {"OnSdkInit", &PlatfromBase::OnSdkInit},
        {"OnSdkLogin", &PlatfromBase::OnSdkLogin},
        {"OnSdkPay", &PlatfromBase::OnSdkPay},
        {"OnSdkRoleLogin", &PlatfromBase::OnSdkRoleLogin},
        {"OnSdkLogout", &PlatfromBase::OnSdkLogout},
        {"OnQueryStorePrice", &PlatfromBase::OnQueryStorePrice},
    };
    for (const auto& [name, answer] : answers) {
        if (method == name) {
            (this->*answer)(text);
            return true;
        }
    }
    // These two handlers take no text, so they do not fit the table's signature and are matched by
    // hand.
    if (method == "OnAdsWallClosed") {
        OnAdsWallClosed();
    } else if (method == "OnInternalWebViewClosed") {
        OnInternalWebViewClosed();
    } else {
        return false;
    }
    return true;
}

void PlatfromBase::SdkInit() {
    Log::Info("PlatfromBase SdkInit");
    sdk->SdkInit();
    SetLanaguage(CurrentLanguage());
}

// Goes straight on to the login whatever the result says, as its text is not read. SdkLogin is
// virtual: the base one does nothing, while PavoPlatform takes the two values as language and
// isShowNotice, here "1".
void PlatfromBase::OnSdkInit(const std::string& /*result*/) {
    loginProtocol.lanauge = CurrentLanguage();
    SdkLogin({CurrentLanguage(), "1"});
    isSdkInit = true;
}

void PlatfromBase::OnSdkLogin(const std::string& loginJson) {
    // Added before the parse, so an answer that is dropped below leaves an entry too.
    Global::Instance().sdkLoginReport.push_back("OnSdkLogin: \r\n" + Error("").Trace());
    const std::optional<JsonValue> answer = JsonValue::TryParseObject(loginJson, "SDK login");
    if (!answer) return Dropped("OnSdkLogin");
    Log::Info("OnSdkLogin {}", WithoutSignature(*answer));
    // The return value needs no check, since the same text has just been parsed as an object.
    FromJson(loginJson, onLoginProtocol);
    // With "2" the method ends here, leaving account unchanged and sending no message. With "0",
    // "-1" or no code at all it goes on.
    if (ErrorNumber(onLoginProtocol.error) >= 1) return;

    account.userid = onLoginProtocol.userid;
    account.iconUrl = onLoginProtocol.iconUrl;
    account.loginTypeStr = onLoginProtocol.loginTypeStr;
    account.sex = onLoginProtocol.sex;
    account.sign = onLoginProtocol.sign;
    account.thirdId = onLoginProtocol.thirdId;
    account.timestamp = onLoginProtocol.timestamp;
    // The two texts are joined with nothing between them: userid "42" and timestamp "1000" give
    // the MD5 of "421000".
    account.ticket = HashUtils::MD5(account.userid + account.timestamp);
    // Sent last, so that whoever handles the message finds account already filled.
    Message::Instance().Send(MsgCMD::SdkLoginSucess);
}

// The arguments come as product, level, remark, price, stone, which is not the order of the
// record's fields: remark is third here but last in the JSON. Callers must keep to this order.
void PlatfromBase::SdkPay(const Args& args) {
    sdkPayProtocol.productID = TextAt(args, 0);
    sdkPayProtocol.roleLevel = TextAt(args, 1);
    sdkPayProtocol.remark = TextAt(args, 2);
    sdkPayProtocol.price = TextAt(args, 3);
    sdkPayProtocol.payStone = TextAt(args, 4);
    sdk->SdkPay(ToJson(sdkPayProtocol));
}

void PlatfromBase::OnSdkPay(const std::string& json) {
    if (!FromJson(json, onSdkPayProtocol)) return Dropped("OnSdkPay");
    Message::Instance().Send(MsgCMD::OnSdkPay,
                             {onSdkPayProtocol.error, onSdkPayProtocol.payReslut});
    // The message above goes out for any outcome; the tip appears only for the text "1". A JSON
    // number 1 is read as that same text, while true becomes "true" and shows no tip.
    if (onSdkPayProtocol.payReslut == "1")
        UIHelper::TipLan(std::string(LanguageId::PaySuccess), true);
}

void PlatfromBase::SdkRoleLogin(const Args& args) {
    sdkRoleLoginProtocol.roleID = TextAt(args, 0);
    sdkRoleLoginProtocol.roleName = TextAt(args, 1);
    sdkRoleLoginProtocol.roleLevel = TextAt(args, 2);
    sdkRoleLoginProtocol.serverCode = TextAt(args, 3);
    sdkRoleLoginProtocol.serverName = TextAt(args, 4);
    sdkRoleLoginProtocol.vipLevel = TextAt(args, 5);
    sdk->SdkRoleLogin(ToJson(sdkRoleLoginProtocol));
    // Each request lowers the flag, and OnSdkRoleLogin raises it once the SDK accepts the role.
    sdkRoleLoginedComplate = false;
}

void PlatfromBase::OnSdkRoleLogin(const std::string& result) {
    if (!FromJson(result, returnErrorCode)) return Dropped("OnSdkRoleLogin");
    // An error of 1 or more leaves the flag as it was. The message follows in both cases, with the
    // error as the SDK sent it, so listeners must judge it themselves.
    if (ErrorNumber(returnErrorCode.error) <= 0) sdkRoleLoginedComplate = true;
    Message::Instance().Send(MsgCMD::OnSdkRoleLogin, {returnErrorCode.error});
}

void PlatfromBase::OnSdkLogout(const std::string& result) {
    if (!FromJson(result, sdkLogoutProtocol)) return Dropped("OnSdkLogout");
    Message::Instance().Send(MsgCMD::OnSdkLogout,
                             {sdkLogoutProtocol.error, sdkLogoutProtocol.logoutType});
}

void PlatfromBase::SdkAdsWall(bool isBulletinBoard, float bRatio, float fBillBoardRatio) {
    sdk->SdkAdsWall(isBulletinBoard, bRatio, fBillBoardRatio);
}

// With the do-nothing layer both state queries answer false, whatever the device's setting.
bool PlatfromBase::GlobalPushNotifyState() {
    return sdk->GlobalPushNotifyState();
}

bool PlatfromBase::GlobalPushNotifyStateWithIndentifier(const std::string& guilID) {
    return sdk->GlobalPushNotifyStateWithIndentifier(guilID);
}

void PlatfromBase::ChangeGlobalPushState(bool state) {
    sdk->ChangeGlobalPushState(state);
}

void PlatfromBase::ChangeIndentifierGlobalPushState(bool state, const std::string& guilID) {
    sdk->ChangeIndentifierGlobalPushState(state, guilID);
}

void PlatfromBase::PushActiveGroupWithName(const std::string& activeName) {
    sdk->PushActiveGroupWithName(activeName);
}

void PlatfromBase::CancleLoclPushNotify(const std::string& localID) {
    sdk->CancleLoclPushNotify(localID);
}

void PlatfromBase::OpenAssist() {
    sdk->OpenAssist();
}

void PlatfromBase::OpenUserCenter(const Args& args) {
    userCenterProtocol.imageUrl = TextAt(args, 0);
    userCenterProtocol.imageType = TextAt(args, 1);
    userCenterProtocol.roleLevel = TextAt(args, 2);
    sdk->SdkOpenUserSetting(ToJson(userCenterProtocol));
}

void PlatfromBase::SetLanaguage(const std::string& lanaguage) {
    sdk->SdkSetLanguage(lanaguage);
}

void PlatfromBase::SdkFaq(const std::string& json) {
    sdk->SdkFaq(json);
}

void PlatfromBase::OpenSDKInternalWebView(const std::string& url) {
    sdk->OpenSDKInternalWebView(url);
}

// Acts on the shared AndroidPlatformTool, so its other users are affected as well. The SDK layer,
// account and records of this component stay.
void PlatfromBase::Clear() {
    AndroidPlatformTool::Instance().Clear();
}

// Without arguments the current language is used and isShowNotice is "0". With arguments, a first
// one that is no string leaves the language of the previous login in place, while isShowNotice is
// set anew.
void PavoPlatform::SdkLogin(const Args& args) {
    if (args.empty()) {
        loginProtocol.lanauge = CurrentLanguage();
        loginProtocol.isShowNotice = "0";
    } else {
        if (args[0].IsString()) loginProtocol.lanauge = args[0].AsString();
        loginProtocol.isShowNotice = TextAt(args, 1);
    }
    sdk->SdkLogin(ToJson(loginProtocol));
    sdkRoleLoginedComplate = false;
}

// No arguments clear the event name, but a first argument that is no string keeps the last name,
// and the event is still sent.
void PavoPlatform::TrackCoustomEvent(const Args& args) {
    if (args.empty()) {
        trackCoustomProtocol.eventName = "";
    } else if (args[0].IsString()) {
        trackCoustomProtocol.eventName = args[0].AsString();
    }
    sdk->TrackCoustomEvent(ToJson(trackCoustomProtocol));
}

void PavoPlatform::TrackRoleEvent(const Args& args) {
    // Unlike TrackCoustomEvent, an empty list keeps the last name and sends it again;
    // TrackPurchaseEvent does the same with its whole record.
    if (!args.empty()) trackRoleProtocol.eventName = TextAt(args, 0);
    sdk->TrackRoleEvent(ToJson(trackRoleProtocol));
}

void PavoPlatform::TrackPurchaseEvent(const Args& args) {
    if (!args.empty()) {
        trackPurchaseProtocol.eventName = TextAt(args, 0);
        trackPurchaseProtocol.price = TextAt(args, 1);
        trackPurchaseProtocol.productID = TextAt(args, 2);
    }
    sdk->TrackPurchaseEvent(ToJson(trackPurchaseProtocol));
}

void PavoPlatform::LocalPushNotify(const Args& args) {
    const std::string title = TextAt(args, 1);
    const double time = ParseNumber<double>(TextAt(args, 3)).value_or(0);
    // Written as a negation so that NaN is refused too. A time of "abc" counts as 0 and is
    // refused, while "30" passes.
    if (!(time > 0)) {
        GameUtils::LogError(fmt::format("LocalPushNotify error!title = {},time ={}", title, time));
        return;
    }
    // The SDK gets the time as the caller's own text; the parsed number serves only for the check.
    localPushNotifyProtocol = {TextAt(args, 0), title, TextAt(args, 2), TextAt(args, 3)};
    sdk->LocalPushNotify(ToJson(localPushNotifyProtocol));
}

void PavoPlatform::QueryStorePrice(const Args& args) {
    // The record is kept between calls, so without this a query for "a" and then one for "b" would
    // ask for both the second time.
    queryStorePriceProtocol.productIds.clear();
    for (const Value& id : args) queryStorePriceProtocol.productIds.push_back(id.ToText());
    sdk->QueryStorePrice(ToJson(queryStorePriceProtocol));
}

void PavoPlatform::PerfStartTrace(const std::string& traceName) {
    sdk->PerfStartTrace(traceName);
}

void PavoPlatform::PerfStopTrace(const std::string& traceName) {
    sdk->PerfStopTrace(traceName);
}

} // namespace tarnwick
