#include "devserver/frame_server.h"

#include <fmt/core.h>

#include "base/log.h"
#include "transport/frame_reader.h"

namespace tarnwick {

namespace {

constexpr std::size_t keptRequests = 1000;

/// A peer that has gone or does not read is cut off, and is no fault of the server's.
void Write(TcpSocket& socket, std::string_view bytes) try {
    if (socket.Send(bytes, std::chrono::seconds(10)) < bytes.size()) socket.Shutdown();
} catch (const std::exception&) {
    socket.Shutdown();
}

} // namespace

FrameServer::FrameServer(int port) : listener(port) {
    acceptor = std::thread([this] {
        while (std::optional<TcpSocket> socket = listener.Accept()) Admit(std::move(*socket));
    });
}

FrameServer::~FrameServer() {
    listener.Shutdown();
    acceptor.join();
    DropConnections();
    connections.clear();
}

void FrameServer::Serve(int id, Service service) {
    const std::scoped_lock lock(mutex);
    services[id] = std::move(service);
}

void FrameServer::SendBytes(std::string_view bytes) {
    const std::scoped_lock lock(mutex);
    for (Connection& connection : connections) {
        if (connection.socket) Write(*connection.socket, bytes);
    }
}

void FrameServer::DropConnections() {
    const std::scoped_lock lock(mutex);
    for (Connection& connection : connections) {
        if (connection.socket) connection.socket->Shutdown();
    }
}

int FrameServer::CountConnections() const {
    const std::scoped_lock lock(mutex);
    return connectionCount;
}

int FrameServer::CountOpenConnections() {
    const std::scoped_lock lock(mutex);
    Reap();
    return static_cast<int>(connections.size());
}

std::vector<Frame> FrameServer::Requests(int id) const {
    const std::scoped_lock lock(mutex);
    std::vector<Frame> found;
    std::ranges::copy_if(requests, back_inserter(found),
                         [&](const Frame& each) { return each.id == id; });
    return found;
}

void FrameServer::Reap() {
    // Such a thread has nothing left to do but end: it let go of the lock as it closed the socket.
    connections.remove_if([](const Connection& each) { return !each.socket; });
}

void FrameServer::Admit(TcpSocket socket) {
    const std::scoped_lock lock(mutex);
    Reap();
    Connection& connection = connections.emplace_back(std::move(socket), ++connectionCount);
    connection.thread = std::jthread([this, &connection] { Converse(connection); });
}

void FrameServer::Converse(Connection& connection) {
    try {
        for (FrameReader reader(*connection.socket); reader.Receive();) {
            while (const std::optional<Frame> request = reader.Next()) Answer(connection, *request);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "connection {} has ended: {}\n", connection.number, failure.what());
    }
    const std::scoped_lock lock(mutex);
    connection.socket.reset();
}

void FrameServer::Answer(Connection& connection, const Frame& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    if (requests.size() > keptRequests) requests.pop_front();

    const auto found = services.find(request.id);
    if (found == services.end() || !found->second) {
        Log::Warning("the game server has no handler for message {}", request.id);
        return;
    }
    for (const Frame& frame : found->second(request, connection.number))
        Write(*connection.socket, frame.Encode());
}

} // namespace tarnwick
