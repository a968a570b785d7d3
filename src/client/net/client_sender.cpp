#include "client/net/client_sender.h"

#include "client/net/client.h"
#include "protocol/login.pb.h"

namespace tarnwick {

void ClientSender::LoginAuthRequest(protocol::AccountMode mode, const std::string& textName) {
    const auto request = std::make_shared<protocol::AuthRequest>();
    request->set_mode(mode);
    request->mutable_test()->set_name(textName);
    client.Send({.id = protocol::AUTH_COMMAND, .data = request}, true);
}

void ClientSender::OrixLoginAuthRequest(const std::string& platformId, const std::string& orixSign,
                                        const std::string& orixLoginTime,
                                        const std::string& googleDeviceToken) {
    const auto request = std::make_shared<protocol::AuthRequest>();
    request->set_mode(protocol::ORIX);
    protocol::OrixSdkAccount& account = *request->mutable_orix();
    account.set_userid(platformId);
    account.set_orixsign(orixSign);
    account.set_orixlogintime(orixLoginTime);
    account.set_devicetoken(googleDeviceToken);
    client.Send({.id = protocol::AUTH_COMMAND, .data = request}, true);
}

void ClientSender::PlayerSetDeviceTokenRequest(const std::string& newToken) {
    const auto request = std::make_shared<protocol::PlayerSetDeviceTokenRequest>();
    request->set_devicetoken(newToken);
    client.Send({.id = protocol::PLAYER_SET_DEVICE_TOKEN_COMMAND, .data = request}, true);
}

void ClientSender::PlayerHeartBeatRequest() {
    const auto request = std::make_shared<protocol::HeartBeatRequest>();
    request->set_seq(Packet::GetNextSeqId());
    client.Send({.id = protocol::HEARTBEAT_COMMAND, .data = request}, false);
}

} // namespace tarnwick
