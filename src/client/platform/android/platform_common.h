#pragma once

#include <string>

namespace tarnwick::PlatformCommon {

// What the rest of the client asks of the device. All of it is safe without an Android side.

/// The window has no status bar.
inline void SetStatusBarHidden(bool /*state*/) {}

void HideSystemUI(bool bHide);
void CopyText(const std::string& copyText);

/// Opens the game's page in the store.
void OpenComment();

void CheckNotificationAuthorization();
void AddLocalNotification(const std::string& title, const std::string& body, int delayTime,
                          const std::string& typeString);

/// The types of the pending or opened notifications, which the Android side then forgets.
std::string GetNotificationsStringData();

bool IsPackageUseSDK();

/// Less than 3,000 MB of memory, or fewer than five cores.
bool IsLowLevelDevice();

// As last reported; "" before then, and "CN" for the country.
std::string GetNetwork();
std::string GetMac();
std::string GetOSVersion();
std::string GetCountry();

} // namespace tarnwick::PlatformCommon
