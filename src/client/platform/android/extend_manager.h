#pragma once

#include "client/core/newest.h"
#include "engine/android/android_object.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// The bridge to the game's own class on the Android side, and the receiver of the reports that
/// come back to the boot object.
class ExtendManager final : public Component {
public:
    static constexpr const char* interfaceClass = "com.tarnwick.stageactivity.CustomInterface";

    static constexpr const char* ANDROID_FUNC_GETLOCALE_COUNTY = "getLocale";
    static constexpr const char* ANDROID_FUNC_REGISTRAR_GCM = "RegistrarGCM";
    static constexpr const char* ANDROID_FUNC_INIT_THIRDPART_SDK = "InitThirdPartSDK";
    static constexpr const char* And_DeviceId = "GetDeviceId";
    static constexpr const char* And_RemoveDeviceId = "RemoveDeviceId";
    static constexpr const char* And_SystemSoftware = "GetSystemSoftware";
    static constexpr const char* And_SystemHardware = "GetSystemHardware";
    static constexpr const char* And_TelecomOper = "GetTelecomOper";
    static constexpr const char* And_Network = "GetNetwork";
    static constexpr const char* And_Density = "GetDensity";
    static constexpr const char* And_Mac = "GetMac";
    static constexpr const char* And_GotoLike = "GotoLike";
    static constexpr const char* And_GetPhoto = "GetPhoto";
    static constexpr const char* And_Select_Photo = "savePhoto";
    static constexpr const char* And_Take_Photo = "takePhoto";
    static constexpr const char* And_AddNotification = "AddNotification";
    static constexpr const char* And_CheckNotificationAuthorization =
        "CheckNotificationAuthorization";
    static constexpr const char* And_PushNotifictionToSystem = "PushNotifictionToSystem";
    static constexpr const char* And_ClearNotification = "ClearNotifiction";
    static constexpr const char* And_GetNotificationsStringData = "GetNotificationsStringData";

    /// Empty until the boot object has added it.
    static Ref<ExtendManager> Instance() { return Newest<ExtendManager>(); }

    /// Without the bridge or the interface class it calls nothing, and gives 0, false or "".
    template <class Result = void>
    static Result CallAndroidStaticInterface(const std::string& methodName,
                                             const AndroidArgs& args = {}) {
        const AndroidHandle target = InterfaceFor(methodName, !std::is_void_v<Result>);
        return target ? target->CallStatic<Result>(methodName, args) : Result();
    }

    /// Calls a method of `jo`, if there is one.
    template <class Result = void>
    Result CallAndroid(const std::string& methodName, const AndroidArgs& args = {}) {
        if (!jo) return Result();
        LogObjectCall(methodName, !std::is_void_v<Result>);
        return jo->Call<Result>(methodName, args);
    }

    /// A request for a report. Nothing on the Android side takes these: it reports when it chooses.
    static void Call(std::string_view /*methodName*/, const AndroidArgs& /*args*/ = {}) {}

    static void OpenUrl(std::string_view url);
    static void OpenPhoto(bool isPhotograph) {
        Call(isPhotograph ? And_Take_Photo : And_Select_Photo);
    }

    void Clear() { jo = jc = nullptr; }

    /// In interface units, for a keyboard that the Android side reports `pixels` high. A whole
    /// number for any report, also before the screen is measured.
    static int KeyboardHeight(int pixels, int screenHeight, int deviceHeight);

    AndroidHandle jo; ///< The client itself sets none.

    // The latest reports.
    std::string systemSoftware;
    std::string systemHardware;
    std::string telecomOper;
    std::string network;
    std::string density;
    std::string mac;
    int keyboardHeight = 0; ///< In interface units.
    std::string appsflyerid;
    int application_tracking_enabled = 0;
    std::string advertiser_id;
    std::string country;

private:
    static AndroidHandle InterfaceFor(const std::string& methodName, bool hasResult);
    static void LogObjectCall(const std::string& methodName, bool hasResult);

    void OnCreate() override;
    bool OnMessage(std::string_view method, const std::string& data) override;
    void GetKeyboardHeight(std::string_view data);

    AndroidHandle jc;
};

} // namespace tarnwick
