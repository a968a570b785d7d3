/*
 * Passes the scripts' reminders on to the Android side and has them cleared there again. SetData
 * starts a round by calling the scripts, whose reminders come back through AddLocalNotification,
 * and then has them pushed to the system.
 */
#include "client/platform/services/local_notification_manager.h"

#include "base/log.h"
#include "base/maths.h"
#include "client/core/text/duration_text.h"
#include "client/platform/android/extend_manager.h"
#include "client/platform/android/platform_common.h"
#include "client/scripting/script_calls.h"

namespace tarnwick {

void LocalNotifactionManager::SetData() {
    // Must come before the push, which would otherwise run without the reminders of this pause.
    LuaUtils::CallFunctionNoNeedReturnValue("LocalNotifactionManager", "CreateLocalNotifaction");
    ExtendManager::CallAndroidStaticInterface(ExtendManager::And_PushNotifictionToSystem);
}

void LocalNotifactionManager::AddLocalNotification(const std::string& title,
                                                   const std::string& body, double delayTime,
                                                   const std::string& typeString) {
    // A delay of 90.9 becomes 90, and the log shows the same value that the device gets.
    const int seconds = TruncateToInt(delayTime);
    Log::Info("添加本地推送 title = {} ,body = {} ,delay = {}", title, body,
              GameUtils::GetTimeHMS(seconds));
    PlatformCommon::AddLocalNotification(title, body, seconds, typeString);
}

void LocalNotifactionManager::Clear() {
    ExtendManager::CallAndroidStaticInterface(ExtendManager::And_ClearNotification);
    localNotifyIDs.clear();
}

} // namespace tarnwick
