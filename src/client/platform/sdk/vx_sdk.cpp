/*
 * Passes each SDK operation on to a method of the SDK object on the Android side. The overrides of
 * VxSdkAndroid go through CallSdk, which takes the object's address from the shared
 * AndroidPlatformTool, so PlatformManager::InitPlatfrom must have stored it there first. The
 * Android methods are named by plain strings, which the compiler cannot check.
 */
#include "client/platform/sdk/vx_sdk.h"

#include "base/log.h"
#include "client/platform/android/android_platform_tool.h"

namespace tarnwick {

namespace {

const Registration<VxSdkListener> registration;

// Result is the type expected back: nothing by default, bool for the two push state queries. The
// address is read anew for each call, so a change to the tool's target takes effect at once.
template <class Result = void>
Result CallSdk(const std::string& method, const AndroidArgs& args = {}) {
    AndroidPlatformTool& tool = AndroidPlatformTool::Instance();
    return tool.ObjectCall<Result>(tool.curCallClass, tool.curCallObject, method, args);
}

} // namespace

void VxSdkBase::SdkInit() {
    Log::Info("SdkInit");
}

void VxSdkAndroid::PerfStartTrace(const std::string& traceName) {
    CallSdk("PerfStartTrace", {traceName});
}

void VxSdkAndroid::PerfStopTrace(const std::string& traceName) {
    CallSdk("PerfStopTrace", {traceName});
}

void VxSdkAndroid::SdkInit() {
    VxSdkBase::SdkInit();
    CallSdk("SdkInit");
}

void VxSdkAndroid::SdkLogin(const std::string& json) {
    CallSdk("SdkLogin", {json});
}

void VxSdkAndroid::SdkLoginOut() {
    // The Android name differs from the C++ one here and in several methods below, so renaming a
    // method on this side must not touch its string.
    CallSdk("SdkLogout");
}

void VxSdkAndroid::SdkRoleLogin(const std::string& json) {
    CallSdk("SdkRoleLogin", {json});
}

void VxSdkAndroid::SdkAdsWall(bool isBulletinBoard, float bRatio, float fBillBoardRatio) {
    // Passed as three separate values, not as JSON, so their order and types have to fit the
    // Android method.
    CallSdk("OpenAdsWall", {isBulletinBoard, bRatio, fBillBoardRatio});
}

void VxSdkAndroid::SdkPay(const std::string& json) {
    CallSdk("SdkPay", {json});
}

void VxSdkAndroid::SdkSetLanguage(const std::string& language) {
    CallSdk("SetSdkLanauge", {language});
}

void VxSdkAndroid::SdkOpenUserSetting(const std::string& json) {
    CallSdk("SdkUserCenter", {json});
}

void VxSdkAndroid::TrackCoustomEvent(const std::string& json) {
    CallSdk("TrackCoustomEvent", {json});
}

void VxSdkAndroid::TrackRoleEvent(const std::string& json) {
    CallSdk("TrackRoleEvent", {json});
}

bool VxSdkAndroid::GlobalPushNotifyState() {
    return CallSdk<bool>("GlobalPushNotifyState");
}

bool VxSdkAndroid::GlobalPushNotifyStateWithIndentifier(const std::string& guilID) {
    return CallSdk<bool>("GlobalPushNotifyStateWithIndentifier", {guilID});
}

void VxSdkAndroid::ChangeGlobalPushState(bool state) {
    CallSdk("ChangeGlobalPushNotifyState", {state});
}

void VxSdkAndroid::ChangeIndentifierGlobalPushState(bool state, const std::string& guilID) {
    CallSdk("ChangeIndentifierGlobalPushState", {state, guilID});
}

void VxSdkAndroid::PushActiveGroupWithName(const std::string& activeName) {
    CallSdk("PushActiveGroupWithName", {activeName});
}

void VxSdkAndroid::QuitIndentifierGlobalPushState(const std::string& guilID) {
    CallSdk("QuitIndentifierGlobalPushState", {guilID});
}

void VxSdkAndroid::LocalPushNotify(const std::string& json) {
    CallSdk("LocalPushNotify", {json});
}

void VxSdkAndroid::CancleLoclPushNotify(const std::string& localID) {
    CallSdk("CancelLocalPushNotify", {localID});
}

void VxSdkAndroid::OpenAssist() {
    CallSdk("OpenAssit");
}

void VxSdkAndroid::QueryStorePrice(const std::string& json) {
    CallSdk("QueryStorePrice", {json});
}

void VxSdkAndroid::SdkFaq(const std::string& /*json*/) {
    // The Android method is called without arguments, so the JSON given to PlatfromBase::SdkFaq
    // does not reach it.
    CallSdk("SdkFaq");
}

void VxSdkAndroid::OpenSDKInternalWebView(const std::string& url) {
    CallSdk("OpenInternalWebView", {url});
}

} // namespace tarnwick
