/*
 * Carries calls out to the interface class and takes in the reports that come back. Static calls
 * go through the `jc` of the newest ExtendManager, which OnCreate fills. Reports reach OnMessage
 * as a method name with a text, and most end in a field that other code reads later. Such a field
 * holds its initial value until its report arrives.
 */
#include "client/platform/android/extend_manager.h"

#include "base/codec/url.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "client/core/global.h"
#include "client/core/utils/log.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/pictures/head_icon_manager.h"
#include "engine/android/android.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"

namespace tarnwick {

namespace {

const Registration<ExtendManager> registration;

// One row for each report that is only stored and logged: the name it arrives under, the member
// that takes its text, and the start of the log line.
struct TextReport {
    std::string_view method;
    std::string ExtendManager::*field;
    const char* logPrefix;
};

constexpr TextReport textReports[] = {
    {ExtendManager::And_SystemSoftware, &ExtendManager::systemSoftware, "systemSoftware="},
    {ExtendManager::And_SystemHardware, &ExtendManager::systemHardware, "systemHardware="},
    {ExtendManager::And_TelecomOper, &ExtendManager::telecomOper, "telecomOper="},
    {ExtendManager::And_Network, &ExtendManager::network, "network="},
    {ExtendManager::And_Density, &ExtendManager::density, "density="},
    {ExtendManager::And_Mac, &ExtendManager::mac, "mac="},
    {"GetAdvertisingId", &ExtendManager::advertiser_id, "advertiser_id== "},
    {"GetAppFlyerUID", &ExtendManager::appsflyerid, "appsflyerid== "},
};

} // namespace

void ExtendManager::OnCreate() {
    // The order matters: the static call below finds `jc` through Instance, so both this entry and
    // the handle must be set by then.
    Newest<ExtendManager>() = *this;
    jc = Android::Instance().FindClass(interfaceClass);
    CallAndroidStaticInterface(And_CheckNotificationAuthorization);
}

AndroidHandle ExtendManager::InterfaceFor(const std::string& methodName, bool hasResult) {
    // Null without an instance, after Clear, or where the class was not found. The calling
    // template turns that into a default result, and a miss is logged only if a result was wanted.
    const AndroidHandle target = Instance() ? Instance()->jc : nullptr;
    if (target) {
        GameUtils::Log("CallAndroidStaticInterface " + methodName);
    } else if (hasResult) {
        GameUtils::Log("CallAndroidStaticInterface jc == null  " + methodName);
    }
    return target;
}

void ExtendManager::LogObjectCall(const std::string& methodName, bool hasResult) {
    GameUtils::Log((hasResult ? "Call<T> android " : "call android ") + methodName);
}

void ExtendManager::OpenUrl(std::string_view url) {
    const std::string address(Trim(url));
    // Only the log loses the query; the device opens the whole address.
    GameUtils::Log(fmt::format("OpenUrl==={}", WithoutQuery(address)));
    Device::Instance().OpenUrl(address);
}

bool ExtendManager::OnMessage(std::string_view method, const std::string& data) {
    // The search compares the name with the `method` of each row and stops at the first match, so
    // a name should have one row.
    const TextReport* report = std::ranges::find(textReports, method, &TextReport::method);
    if (report != std::end(textReports)) {
        this->*report->field = data;
        GameUtils::Log(report->logPrefix + data);
    } else if (method == "GetKeyboardHeight") {
        GetKeyboardHeight(data);
    } else if (method == And_DeviceId) {
        GameUtils::Log("deviceId=" + data);
    } else if (method == And_GetPhoto) {
        GameUtils::Log("photo=" + data);
        GameUtils::Log(FileUtils::PersistentDataPath(""));
        // Without a HeadIconManager the photo is logged and then dropped, but the report still
        // counts as handled.
        if (const Ref<HeadIconManager> photos = HeadIconManager::Instance()) {
            photos->GainPhotoTexture(data);
        }
    } else if (method == "GetAdTrackingEnabled") {
        // A text that is no number counts as 0.
        application_tracking_enabled = ParseNumber<int>(data).value_or(0);
        GameUtils::Log(
            fmt::format("application_tracking_enabled == {}", application_tracking_enabled));
    } else if (method == "NotificationOpen") {
        Log::Info("NotificationOpen {}", data);
    } else {
        return false;
    }
    return true;
}

void ExtendManager::GetKeyboardHeight(std::string_view data) {
    const std::optional<int> pixels = ParseNumber<int>(data);
    // An unreadable report keeps the last known height.
    if (!pixels) return;
    keyboardHeight = KeyboardHeight(*pixels, Screen::Height(), Global::Instance().deviceHeight);
    GameUtils::Log(fmt::format("keyboardHeight={}", keyboardHeight));
}

int ExtendManager::KeyboardHeight(int pixels, int screenHeight, int deviceHeight) {
    // The report comes from outside, and the screen may not be measured yet: the height saturates.
    const float share = static_cast<float>(pixels) / screenHeight;
    // Rounds up: 600 of 2400 pixels with a `deviceHeight` of 1280 gives 0.25 * 1280 = 320. An
    // unmeasured screen of height 0 makes the share infinite, or NaN for 0 pixels, so CeilToInt
    // has to cope with both.
    return CeilToInt(share * deviceHeight);
}

} // namespace tarnwick
