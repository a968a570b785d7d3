/*
 * Tests a development server in the process itself over loopback connections, and once as a
 * separate program. The fixture writes one file, starts the server on the folder that holds it and
 * asks for paths over HTTP, while the game server's tests send encoded frames through sockets of
 * their own. Since the servers answer on other threads, a test waits for a reply or for the end of
 * the stream before it checks logs or counts.
 */
#include "devserver/dev_server.h"

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>

#include <httplib.h>

#include "protocol/login.pb.h"
#include "support/base/base_fixture.h"
#include "support/base/build_paths.h"
#include "transport/frame_reader.h"
#include "transport/packet.h"

namespace tarnwick {

namespace {

/// The descriptors of this process that are TCP sockets with `port` at either end. Other threads
/// (the HTTP server's among them) may open and close descriptors of their own at any moment, so
/// the test counts only those it is about.
int CountOwnSockets(int port) {
    // The tables in /proc/net list sockets of other processes too, so the inodes found here are
    // matched with this process's own descriptors below.
    std::set<std::string> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        std::getline(lines, line); // the names of the columns
        while (std::getline(lines, line)) {
            // The number of the entry, the local and the remote address, and seven more up to
            // the inode.
            std::array<std::string, 10> fields;
            std::istringstream words(line);
            for (std::string& field : fields) words >> field;
            // The port is the hexadecimal number after the last colon: "0100007F:1F90" gives
            // 0x1F90, which is 8080.
            const auto portOf = [](const std::string& address) {
                return std::stoi(address.substr(address.rfind(':') + 1), nullptr, 16);
            };
            // A loopback connection has two entries: the server's end has the port in its local
            // address, the client's in its remote one.
            if (portOf(fields[1]) == port || portOf(fields[2]) == port) inodes.insert(fields[9]);
        }
    }
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor may be closed between the listing and this call. With an error code the
        // call then gives an empty path, which matches nothing, instead of throwing.
        std::error_code gone;
        const std::string target = std::filesystem::read_symlink(entry, gone).string();
        // A socket's link reads like "socket:[12345]", 14 characters: 8 come before the number and
        // 1 after it, so 14 - 9 = 5 are taken.
        if (target.starts_with("socket:[") && inodes.contains(target.substr(8, target.size() - 9)))
            ++count;
    }
    return count;
}

} // namespace

class DevServerTest : public BaseFixture {
protected:
    /// The body, the status if that is not 200, or "broken".
    std::string Get(const std::string& path, int port = 0) {
        // Port 0 stands for the fixture's own server. The reply is false when no complete answer
        // came, which is not the same as an error status.
        const auto reply = httplib::Client("127.0.0.1", port ? port : http.Port()).Get(path);
        return !reply                 ? "broken"
               : reply->status == 200 ? reply->body
                                      : std::to_string(reply->status);
    }

    // Members are initialised in this order: the file is written before the server starts, and
    // `http` can be bound only once `server` exists.
    std::filesystem::path file = WriteFile("cdn/and/a b.txt", "abcdef");
    DevServer server{{.cdnFolder = folder / "cdn"}};
    HttpServer& http = server.Http();
};

TEST_F(DevServerTest, ServesItsFolderAndNothingOutside) {
    const std::string secret = WriteFile("secret", "x");
    EXPECT_EQ(Get("/and/a%20b.txt?t=1"), "abcdef");
    // An absolute path, a plain and an escaped way up, and a folder instead of a file.
    for (const std::string& path : {"/" + secret, {"/../secret"}, {"/%2e%2e/secret"}, {"/and"}}) {
        EXPECT_EQ(Get(path), "404") << path;
    }
    // Three of the four refused paths contain "secret", so requests answered with 404 are counted
    // as well.
    EXPECT_EQ(http.CountRequests("secret"), 3);
}

TEST_F(DevServerTest, FaultsSpoilTheChosenRepliesOnly) {
    using enum HttpFault::Kind;
    WriteFile("cdn/other", "other");
    const std::pair<HttpFault::Kind, const char*> cases[] = {
        {Status, "500"},   {Cut, "broken"},     {Short, "abcde"},
        {Long, "abcdef?"}, {Altered, "abceef"}, {Trickle, "abcdef"}};
    // "/other" is asked for first, to show that a path without ".txt" neither suffers the fault
    // nor uses it up. The first matching request spends its single use, and the next one gets the
    // file whole.
    for (auto [kind, reply] : cases) {
        http.AddFault({.kind = kind, .pathPart = ".txt", .times = 1});
        EXPECT_EQ(Get("/other"), "other");
        std::string spoilt = Get("/and/a%20b.txt");
        // The expected texts are C strings, which would end at a zero byte, so such a byte is
        // compared as '?'.
        std::ranges::replace(spoilt, '\0', '?');
        EXPECT_EQ(spoilt, reply);
        EXPECT_EQ(Get("/and/a%20b.txt"), "abcdef");
    }
}

TEST_F(DevServerTest, RefusesAPortThatIsTaken) {
    // Port 0 would let the system choose, so the port in use is passed explicitly.
    EXPECT_THAT([&] { HttpServer second(http.Port()); }, ThrowsWith("cannot listen"));
    EXPECT_THAT([&] { FrameServer second(server.Game().Port()); }, ThrowsWith("cannot listen"));
}

TEST_F(DevServerTest, GameServerKnowsOnlyThoseWhoHaveAuthenticated) {
    using namespace protocol;
    // Each call makes a connection of its own, so what the server knows of a player can reach the
    // next call only through the session key. An empty frame means that the server closed the
    // connection without an answer.
    const auto askAnew = [&](std::uint16_t id, const std::string& body) {
        const std::chrono::minutes patience(1);
        auto socket = TcpSocket::Connect("127.0.0.1", server.Game().Port(), patience);
        socket->Send(Frame{7, id, body}.Encode(), patience);
        for (FrameReader reader(*socket); reader.Receive();) {
            if (const auto reply = reader.Next()) return Frame(*reply);
        }
        return Frame{};
    };
    // A message before the login gets an error as its answer, while a login that cannot be read
    // gets none.
    EXPECT_EQ(askAnew(101, "").id, ERROR_COMMAND);
    EXPECT_EQ(askAnew(AUTH_COMMAND, "broken"), Frame{});

    AuthRequest auth;
    auth.set_mode(TEST);
    auth.mutable_test()->set_name("ada");
    const auto session =
        Packet::Deserialize<AuthResponse>(askAnew(AUTH_COMMAND, Packet::Serialize(auth)).body);
    // The player's id is the same in both claims, so the key alone decides the result.
    for (const auto& [key, result] :
         {std::pair{session.sessionkey(), CONTINUE}, {"other", RE_LOGIN}}) {
        ReconnectRequest claim;
        claim.set_playerid(session.playerid());
        claim.set_sessionkey(key);
        claim.set_seq(1);
        const Frame reply = askAnew(RECONNECT_COMMAND, Packet::Serialize(claim));
        EXPECT_EQ(reply.seq, 7);
        EXPECT_EQ(Packet::Deserialize<ReconnectResponse>(reply.body).result(), result);
    }
}

TEST_F(DevServerTest, GameServerLogsAMessageThatItHasNoHandlerFor) {
    const std::chrono::minutes patience(1);
    auto socket = TcpSocket::Connect("127.0.0.1", server.Game().Port(), patience);
    // Requests are answered in order, so the heart beat's answer comes once the other is logged.
    socket->Send(Frame{1, 4242, "?"}.Encode() + Frame{2, protocol::HEARTBEAT_COMMAND, ""}.Encode(),
                 patience);
    std::optional<Frame> reply;
    // Stops at the first frame. Had the unknown message been answered too, that answer would come
    // first and fail the check of the id.
    for (FrameReader reader(*socket); !reply && reader.Receive();) reply = reader.Next();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, protocol::HEARTBEAT_COMMAND);
    Log::DeliverPending();
    EXPECT_EQ(CountLogged("has no handler for message 4242"), 1);
}

TEST_F(DevServerTest, GameServerClosesItsEndAsTheConversationEnds) {
    const int port = server.Game().Port();
    // The listening socket has this port as well, so the test compares with a count taken before
    // the connection.
    const int before = CountOwnSockets(port);
    const std::chrono::minutes patience(1);
    auto socket = TcpSocket::Connect("127.0.0.1", port, patience);
    // A login that cannot be read ends the conversation, and no other peer comes after it.
    socket->Send(Frame{1, protocol::AUTH_COMMAND, "broken"}.Encode(), patience);
    std::array<char, 16> block;
    // An empty block is the end of the stream, so this waits for the server to close before
    // anything is counted.
    EXPECT_EQ(socket->Receive(block), "");
    EXPECT_EQ(server.Game().CountOpenConnections(), 0);
    EXPECT_EQ(CountOwnSockets(port), before + 1) << "only the client's end is left";
}

TEST_F(DevServerTest, ProgramNamesItsAddressAndStopsCleanlyOnASignal) {
    // The shell prints its own process number, and `exec` then puts the program in its place under
    // the same number, so the signal reaches the program itself. The system chooses both ports.
    const std::string command =
        fmt::format("echo $$; exec '{}' --cdn '{}/cdn' --http-port 0 --game-port 0",
                    BuildPaths::Program("tarnwick-devserver").string(), folder.string());
    for (const int stop : {SIGINT, SIGTERM}) {
        std::FILE* output = popen(command.c_str(), "r");
        int process = 0;
        int port = 0;
        ASSERT_EQ(std::fscanf(output, "%d Serving http://127.0.0.1:%d", &process, &port), 2);
        EXPECT_EQ(Get("/and/a%20b.txt", port), "abcdef");
        kill(process, stop);
        // The result is 0 only if the program exited with status 0; being killed by the signal
        // would give another value.
        EXPECT_EQ(pclose(output), 0);
    }
}

} // namespace tarnwick
