#pragma once

#include "devserver/http.h"

namespace tarnwick {

// Both send anyone who asks to the game server on `gamePort`.

HttpService MakeSignUpService(int gamePort, std::string avatarUrl);
HttpService MakeRoleQueryService(int gamePort, std::string avatarUrl);

} // namespace tarnwick
