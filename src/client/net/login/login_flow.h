#pragma once

#include <string>

namespace tarnwick::LoginFlow {

// What the boot object does when the bus tells of a login or a logout.

/// Enters the castle, unless the start-up chain is still loading and will do so itself.
void OnPlayerLogined();

/// The game does nothing with it but check that `error` is an integer.
void OnSdkRoleLogin(std::string_view error);

/// Only a negative `error` means that the player was logged out. Throws for one that is no integer.
void OnSdkLogout(std::string_view error, std::string_view logoutType);

// The developers' ways in, each the answer of a login view.

void SelectLoginCallback(std::string_view loginName);

/// Starts the loading, and asks the role service where that player lives.
void GetPlayerIdCallback(std::string_view playerId, bool isOuterNet);

void IntranetSSOLoginCallback(std::string intranetSsoUserId);

/// The time a login took is reported to no one.
inline void ReportLoginTime() {}

} // namespace tarnwick::LoginFlow
