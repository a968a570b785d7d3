#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/single.h"

namespace tarnwick {

class JsonValue;

/// Asks the sign-up service which game server to use, and connects to it. A request that fails is
/// sent again every five seconds, to the fallback addresses and the first one in turn.
class SignUp : public Single<SignUp> {
public:
    SignUp();

    void GetServerInfo(int serverId);

    std::string loginUrl;
    std::string intranetSsoUserId;

private:
    std::string IntranetRequest() const;
    void ServerInfoCallback(const std::optional<std::string>& data);
    void Join(const JsonValue& reply);
    void Retry();

    std::vector<std::string> loginServerUrlAndBackupIp; ///< Drawn once, at the first retry.
    std::size_t loginServerUrlIndex = 0;
    int changeServerId = 0;
    int httpRetryTimer = -1;
};

} // namespace tarnwick
