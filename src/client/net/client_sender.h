#pragma once

#include <string>

namespace tarnwick {

class Client;

namespace protocol {
enum AccountMode : int;
}

/// The requests that the client itself makes. All but the heart beat are waited for.
class ClientSender {
public:
    explicit ClientSender(Client& client) : client(client) {}

    void LoginAuthRequest(protocol::AccountMode mode, const std::string& textName);
    void OrixLoginAuthRequest(const std::string& platformId, const std::string& orixSign,
                              const std::string& orixLoginTime,
                              const std::string& googleDeviceToken);
    void PlayerSetDeviceTokenRequest(const std::string& newToken);
    void PlayerHeartBeatRequest();

    /// The server takes no reports of delays, so this sends nothing.
    void PlayerEnterGameDelayRequest(int /*id*/, float /*delay*/) {}

private:
    Client& client;
};

} // namespace tarnwick
