/*
 * Makes the platform functions callable from scripts, as two static tables and one class. Where a
 * script call needs a guard, two steps or a choice between overloads, a small function here does
 * that work and is bound in place of the native one. The other entries bind the native function
 * directly. What needs the SDK object asks SdkPlatform for it on each call, and does nothing when
 * that gives null.
 */
#include "client/platform/bindings.h"

#include "binding/binder/binder.h"
#include "client/core/global.h"
#include "client/platform/android/extend_manager.h"
#include "client/platform/android/platform_common.h"
#include "client/platform/orix_interface.h"
#include "client/platform/sdk/platform_manager.h"
#include "client/platform/sdk/platfrom_base.h"
#include "client/platform/services/google_translate.h"
#include "client/platform/services/local_notification_manager.h"
#include "client/scripting/arguments.h"
#include "engine/device/device.h"

namespace tarnwick {

namespace {

// The second call does nothing where the player class is missing, so the device's own clipboard is
// set first and does not depend on it.
void CopyTextToClipboard(const std::string& text) {
    Device::Instance().SetClipboard(text);
    PlatformCommon::CopyText(text);
}

/// Only on the SDK object path, and only once it runs.
Ref<PlatfromBase> SdkPlatform() {
    // The flag is tested first, so PlatformManager is not asked at all off the SDK object path.
    // Callers must test the result, as both cases can give null.
    return Global::Instance().isUseSdk ? PlatformManager::platfrom() : nullptr;
}

void TrackCoustomEvent(const std::string& eventName) {
    if (const Ref<PlatfromBase> platform = SdkPlatform()) platform->TrackCoustomEvent({eventName});
}

// Takes the delay as a double and hands it to LocalNotifactionManager, not straight to the
// function of the same name in PlatformCommon, which takes an int.
void AddLocalNotification(const std::string& title, const std::string& body, double delayTime,
                          const std::string& typeString) {
    LocalNotifactionManager::Instance().AddLocalNotification(title, body, delayTime, typeString);
}

void OpenFaq() {
    if (const Ref<PlatfromBase> platform = SdkPlatform()) platform->SdkFaq("");
}

// FaqManager::HelperCenter is overloaded, so the choice is made here at run time: "" calls the one
// without an argument, and any other text is passed on as the module.
void HelperCenter(const std::string& moduleType) {
    FaqManager& faq = FaqManager::Instance();
    moduleType.empty() ? faq.HelperCenter() : faq.HelperCenter(moduleType);
}

void BindTranslation(Binder& binder) {
    // A script can construct an object of its own or take the shared one from GetInstance.
    binder.Class<GoogleTranslate>("GoogleTranslate")
        .Doc("Translates chat texts through the online translation service.")
        .Constructor<>()
        .Function(
            "GetInstance", [] { return GoogleTranslate::GetInstance(); },
            "the one shared instance, made with the build's token and address")
        .Method<&GoogleTranslate::SetDefaultApiKey>("SetDefaultApiKey",
                                                    "the token that requests carry")
        .Method<&GoogleTranslate::TranslateLanguage>(
            "TranslateLanguage",
            "the source and target codes, the text, the callback and a token that replaces the "
            "stored one unless empty; false, with no call, without a target or a text")
        .Function<&MakeCallBack>(
            "TranslateCallBack",
            "gives the function back, as a callback of `TranslateLanguage`: it gets the error and "
            "its text on a failure, or only the translation");
}

} // namespace

// Scripts know these functions by the quoted names, which need not match the C++ ones:
// `SendOrixCmd` runs ORIXInterface::SendCmd. A C++ function can be renamed freely, but a changed
// string breaks the scripts that use it.
void BindPlatform(Binder& binder) {
    binder.Static("LuaUtils")
        .Function<&ORIXInterface::SendCmd>(
            "SendOrixCmd", "a command of the SDK's channel, such as \"sdkcmd_login\", and its text")
        .Function<&ExtendManager::OpenUrl>("OpenUrl")
        .Function<&CopyTextToClipboard>("CopyTextToClipboard",
                                        "to the system's clipboard and the device's")
        .Function<&TrackCoustomEvent>(
            "TrackCoustomEvent", "an analytics event of that name, only on the SDK object path")
        .Function<&AddLocalNotification>(
            "AddLocalNotification", "the title, the text, the delay in whole seconds, and a type, "
                                    "which `Global.GetAndClearNotificationTypeStrings` gives back");
    // The two differ off the SDK object path: OpenFaq does nothing there, while HelperCenter goes
    // to FaqManager without that test.
    binder.Static("LuaDBHelper")
        .Doc("The facade over the game's data: the server clock, scene states, map positions and "
             "tables.")
        .Function<&OpenFaq>("OpenFaq", "the SDK's help page, only on the SDK object path")
        .Function<&HelperCenter>(
            "HelperCenter", "opens the help centre's page of that module, or its index for \"\"");
    BindTranslation(binder);
}

} // namespace tarnwick
