#include "client/net/client_receiver.h"

#include "base/log.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/net/client.h"
#include "client/net/session/connect_server_manager.h"
#include "client/platform/orix_interface.h"
#include "client/resources/language/language_text.h"
#include "client/scripting/script_calls.h"
#include "client/ui/helper/tips.h"
#include "protocol/login.pb.h"
#include "transport/stage_socket.h"

namespace tarnwick::ClientReceiver {

namespace {

void AuthResponse(std::string_view data) {
    const auto response = Packet::Deserialize<protocol::AuthResponse>(data);
    ConnectServerManager::Instance().ClearRetry();
    DatabaseManager::Instance().Player().sessionKey = response.sessionkey();
    DatabaseManager::Instance().SetSysTime(response.timestamp());
    Global::Instance().isNewPlayer = response.newbie();
    Global::Instance().playerCreatedAt = response.createdat();

    // The scripts may start the session over from here, and then this connection has ended.
    Client& client = Client::Instance();
    const int connection = client.Connection();
    try {
        LuaUtils::CallFunctionNoNeedReturnValue("LuaSender", "LoginRequest");
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        if (client.Connection() == connection)
            ConnectServerManager::Instance().LoginRequestFailed();
    }
    if (client.Connection() == connection) ORIXInterface::PlayerLoginEnd();
}

void ServerErrorInfo(std::string_view data) {
    const auto error = Packet::Deserialize<protocol::ErrorMessage>(data);
    UIHelper::Tip(LuaUtils::GetLanguage(error.langkey(), true));
}

void PlayerHeartBeatResponse(std::string_view data) {
    const auto response = Packet::Deserialize<protocol::HeartBeatResponse>(data);
    DatabaseManager::Instance().SetSysTime(response.timestamp());
}

} // namespace

void Register(StageSocket& socket) {
    socket.AddHandler(protocol::ERROR_COMMAND, ServerErrorInfo);
    socket.AddHandler(protocol::AUTH_COMMAND, AuthResponse);
    socket.AddHandler(protocol::HEARTBEAT_COMMAND, PlayerHeartBeatResponse);
}

} // namespace tarnwick::ClientReceiver
