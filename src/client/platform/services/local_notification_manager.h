#pragma once

#include <string>

#include "base/single.h"
#include "base/text.h"

namespace tarnwick {

/// Hands the scripts' reminders to the device while the game is in the background, and takes them
/// back when it returns.
class LocalNotifactionManager : public Single<LocalNotifactionManager> {
public:
    /// On pause: the scripts add their reminders during the call, then the device gets them all.
    void SetData();

    /// The delay is cut to whole seconds, toward zero; the device decides what a negative one
    /// means.
    void AddLocalNotification(const std::string& title, const std::string& body, double delayTime,
                              const std::string& typeString);

    /// On resume.
    void Clear();

    StringMap<std::string> localNotifyIDs; ///< Nothing fills it.
};

} // namespace tarnwick
