#include "devserver/game_service.h"

#include <ctime>

#include "devserver/frame_server.h"
#include "protocol/login.pb.h"
#include "sample_protocol/game.pb.h"
#include "transport/packet.h"

namespace tarnwick {

using namespace protocol;

namespace {

using Frames = std::vector<Frame>;

int Now() {
    return static_cast<int>(std::time(nullptr));
}

Frame Reply(const Frame& request, const Packet::Body& response) {
    return {request.seq, request.id, Packet::Serialize(response)};
}

/// It has the request's number, so that the client stops waiting.
Frame Refusal(const Frame& request) {
    ErrorMessage error;
    error.set_langkey("error_not_logged_in");
    return {request.seq, ERROR_COMMAND, Packet::Serialize(error)};
}

class Realm {
public:
    Frames Authenticate(const Frame& request, int connection) {
        const auto auth = Packet::Deserialize<AuthRequest>(request.body);
        const std::string& name = auth.mode() == ORIX ? auth.orix().userid() : auth.test().name();
        const auto [entry, isNew] =
            players.try_emplace(name, firstPlayerId + std::ssize(players), name);
        Player& player = entry->second;
        player.sessionKey = fmt::format("session-{}", connection);
        sessions[connection] = &player;

        AuthResponse response;
        response.set_sessionkey(player.sessionKey);
        response.set_timestamp(Now());
        response.set_playerid(player.id);
        response.set_newbie(isNew);
        response.set_createdat(player.createdAt);
        return {Reply(request, response)};
    }

    Frames Reconnect(const Frame& request, int connection) {
        const auto claim = Packet::Deserialize<ReconnectRequest>(request.body);
        ReconnectResponse response;
        response.set_result(RE_LOGIN);
        response.set_timestamp(Now());
        for (auto& [name, player] : players) {
            if (player.id != claim.playerid() || player.sessionKey != claim.sessionkey()) continue;
            sessions[connection] = &player;
            response.set_result(CONTINUE);
        }
        return {Reply(request, response)};
    }

    Frames HeartBeat(const Frame& request, int) {
        HeartBeatResponse response;
        response.set_timestamp(Now());
        return {Reply(request, response)};
    }

    Frames SetDeviceToken(const Frame& request, int) {
        return {Reply(request, PlayerSetDeviceTokenResponse())};
    }

    Frames Login(const Frame& request, int connection) {
        const Player* player = sessions[connection];
        if (!player) return {Refusal(request)};
        sample::LoginResponse response;
        response.set_playerid(player->id);
        response.set_name(player->name);
        response.set_gold(player->gold);

        sample::Notice welcome;
        welcome.set_text("Welcome to Tarnwick");
        return {Reply(request, response),
                {++pushCount, sample::NOTICE, Packet::Serialize(welcome)}};
    }

    Frames Collect(const Frame& request, int connection) {
        Player* player = sessions[connection];
        if (!player) return {Refusal(request)};
        sample::CollectResponse response;
        response.set_gained(harvest);
        response.set_gold(player->gold += harvest);
        return {Reply(request, response)};
    }

private:
    static constexpr std::int64_t firstPlayerId = 10'001;
    static constexpr int harvest = 50;

    struct Player {
        std::int64_t id;
        std::string name;
        std::string sessionKey;
        int createdAt = Now();
        int gold = 1200;
    };

    std::map<std::string, Player> players;
    std::map<int, Player*> sessions; ///< By connection.
    std::uint16_t pushCount = 0;
};

} // namespace

void ServeGame(FrameServer& server) {
    const std::pair<int, Frames (Realm::*)(const Frame&, int)> services[] = {
        {AUTH_COMMAND, &Realm::Authenticate},
        {RECONNECT_COMMAND, &Realm::Reconnect},
        {HEARTBEAT_COMMAND, &Realm::HeartBeat},
        {PLAYER_SET_DEVICE_TOKEN_COMMAND, &Realm::SetDeviceToken},
        {sample::LOGIN, &Realm::Login},
        {sample::COLLECT, &Realm::Collect},
    };
    const auto realm = std::make_shared<Realm>();
    for (const auto& [id, service] : services) server.Serve(id, std::bind_front(service, realm));
}

} // namespace tarnwick
