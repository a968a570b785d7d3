#include "devserver/account_services.h"

#include "base/json.h"

namespace tarnwick {

namespace {

constexpr const char* gameHost = "127.0.0.1";

HttpService Always(const std::vector<std::pair<std::string, std::string>>& members) {
    return [body = MakeJsonObject(members)](const ServedRequest&) {
        return ServedReply{.body = body, .contentType = "application/json"};
    };
}

} // namespace

HttpService MakeSignUpService(int gamePort, std::string avatarUrl) {
    return Always({{"code", "0000"},
                   {"serverStatus", "1"},
                   {"serverVersion", "1.0.0"},
                   {"serverId", "1"},
                   {"serverName", "Development"},
                   {"serverHost", gameHost},
                   {"serverPort", std::to_string(gamePort)},
                   {"avatarUrl", std::move(avatarUrl)},
                   {"jwt", "development-token"}});
}

HttpService MakeRoleQueryService(int gamePort, std::string avatarUrl) {
    return Always({{"Code", "1000"},
                   {"Host", gameHost},
                   {"Port", std::to_string(gamePort)},
                   {"AvatarUrl", std::move(avatarUrl)}});
}

} // namespace tarnwick
