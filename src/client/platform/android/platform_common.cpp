/*
 * Puts the client's questions and requests to the device, mostly by one of three routes. Calls on
 * the activity object go through AndroidPlatformTool, and static calls on the interface class
 * through ExtendManager; both give a default result where the class is missing. The getters at the
 * end only read what ExtendManager has stored, so their answers can change as reports arrive.
 */
#include "client/platform/android/platform_common.h"

#include "client/core/build_settings.h"
#include "client/platform/android/android_platform_tool.h"
#include "client/platform/android/extend_manager.h"
#include "engine/android/android.h"
#include "engine/device/device.h"

namespace tarnwick::PlatformCommon {

namespace {

constexpr const char* activityField = "currentActivity";

// The pointer to member lets one function serve several getters. A missing bridge looks the same
// as a report that has not come: the caller gets "" now and has to ask again later.
std::string Reported(std::string ExtendManager::*field, const char* request) {
    const Ref<ExtendManager> bridge = ExtendManager::Instance();
    const std::string value = bridge ? (*bridge).*field : "";
    if (value.empty()) ExtendManager::Call(request);
    return value;
}

} // namespace

void HideSystemUI(bool bHide) {
    AndroidPlatformTool::Instance().StaticObjectCall(AndroidSide::playerClass, activityField,
                                                     "HideSystemUI", {bHide});
}

void CopyText(const std::string& copyText) {
    // ObjectCall logs the method's name before the call, which StaticObjectCall does not; both use
    // the same cached activity handle.
    AndroidPlatformTool::Instance().ObjectCall(AndroidSide::playerClass, activityField,
                                               "CopyTextToClipboard", {copyText});
}

void OpenComment() {
    ExtendManager::OpenUrl(BuildSettings::Instance().Get("storeUrl"));
}

void CheckNotificationAuthorization() {
    ExtendManager::CallAndroidStaticInterface(ExtendManager::And_CheckNotificationAuthorization);
}

void AddLocalNotification(const std::string& title, const std::string& body, int delayTime,
                          const std::string& typeString) {
    const std::string& product = BuildSettings::Instance().Get("productName");
    // The argument list is not checked against the Android method here, so the order and the types
    // must be kept as they are.
    ExtendManager::CallAndroidStaticInterface(ExtendManager::And_AddNotification,
                                              {product, title, body, delayTime, typeString, 0});
}

std::string GetNotificationsStringData() {
    return ExtendManager::CallAndroidStaticInterface<std::string>(
        ExtendManager::And_GetNotificationsStringData);
}

bool IsPackageUseSDK() {
    return ExtendManager::CallAndroidStaticInterface<bool>("IsSdkPackage");
}

bool IsLowLevelDevice() {
    // Little memory decides alone, and the call is then skipped. With 4096 MB, eight cores give
    // false and four give true. Without the interface class the count is 0, which also gives true.
    return Device::Instance().memoryMegabytes < 3000 ||
           ExtendManager::CallAndroidStaticInterface<int>("getNumberOfCPUCores") < 5;
}

std::string GetNetwork() {
    return Reported(&ExtendManager::network, ExtendManager::And_Network);
}

std::string GetMac() {
    return Reported(&ExtendManager::mac, ExtendManager::And_Mac);
}

std::string GetOSVersion() {
    return Reported(&ExtendManager::systemSoftware, ExtendManager::And_SystemSoftware);
}

std::string GetCountry() {
    const Ref<ExtendManager> bridge = ExtendManager::Instance();
    // A bridge whose country is still empty gives the same default as no bridge.
    return bridge && !bridge->country.empty() ? bridge->country : "CN";
}

} // namespace tarnwick::PlatformCommon
