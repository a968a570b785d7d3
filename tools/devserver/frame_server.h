#pragma once

#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "transport/frame.h"
#include "transport/tcp_socket.h"

namespace tarnwick {

/// Frames over TCP on the loopback address, with a thread for each connection, for as long as the
/// object lives. Any thread may call it.
class FrameServer {
public:
    /// Gives the frames to send back. It runs on the server's threads, one call at a time. An
    /// exception ends the connection.
    using Service = std::function<std::vector<Frame>(const Frame& request, int connection)>;

    /// Port 0 takes a free one. Throws when the port is taken.
    explicit FrameServer(int port = 0);
    ~FrameServer();

    int Port() const { return listener.Port(); }

    /// Replaces the service of that id. A request that has none gets no answer, and a warning in
    /// the log.
    void Serve(int id, Service service);

    /// To every open connection.
    void Push(const Frame& frame) { SendBytes(frame.Encode()); }
    void SendBytes(std::string_view bytes);
    void DropConnections();

    /// All that it has ever accepted. Services know them by number, from 1.
    int CountConnections() const;

    /// Those whose conversation goes on. One that has been dropped counts until its thread has
    /// seen the end. Those that have ended are let go of first, threads and all, so that the
    /// server then holds exactly what it counts.
    int CountOpenConnections();

    /// Those of that id among the latest thousand, in the order they came.
    std::vector<Frame> Requests(int id) const;

private:
    /// The socket closes as the conversation ends. Its thread cannot join itself, so the record
    /// waits for `Reap`.
    struct Connection {
        std::optional<TcpSocket> socket;
        int number;
        std::jthread thread;
    };

    /// Under the lock.
    void Reap();
    void Admit(TcpSocket socket);
    void Converse(Connection& connection);
    void Answer(Connection& connection, const Frame& request);

    mutable std::mutex mutex;
    std::map<int, Service> services;
    std::list<Frame> requests;
    std::list<Connection> connections;
    int connectionCount = 0;

    TcpListener listener;
    std::thread acceptor;
};

} // namespace tarnwick
