#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace tarnwick {

/// One end of a TCP connection, with no delay on sends. While one thread receives, others may send
/// and shut down. A failure throws; none raises a signal.
class TcpSocket {
public:
    using Seconds = std::chrono::duration<float>;

    /// The first address of a host's name; an IP address stands for itself.
    static std::string Resolve(const std::string& host);

    /// Nothing when the time has run out.
    static std::optional<TcpSocket> Connect(const std::string& address, int port, Seconds timeout);

    TcpSocket(TcpSocket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    TcpSocket& operator=(TcpSocket other) noexcept;
    ~TcpSocket();

    /// How many bytes have gone out: fewer than all when the time has run out or the connection has
    /// broken on the way. Throws when that is none.
    std::size_t Send(std::string_view bytes, Seconds timeout);

    /// Sleeps until bytes arrive and gives them, inside `block`. Empty when either end has closed.
    std::string_view Receive(std::span<char> block);

    /// False when the connection has failed or the peer has closed it. Takes up to a millisecond.
    bool Probe();

    /// Ends both directions, which wakes a thread that is receiving.
    void Shutdown();

private:
    friend class TcpListener;
    using Deadline = std::chrono::steady_clock::time_point;

    explicit TcpSocket(int descriptor);

    /// For the events of `poll`. False when the deadline came first.
    bool Wait(short events, Deadline deadline);

    int descriptor;
};

/// Takes connections on the loopback address, for servers that stand in for the real one.
class TcpListener {
public:
    /// Port 0 takes a free one. Throws when the port is taken.
    explicit TcpListener(int port = 0, int backlog = 16);

    int Port() const { return port; }

    /// Sleeps until a peer connects. Nothing once another thread has called `Shutdown`.
    std::optional<TcpSocket> Accept();
    void Shutdown() { socket.Shutdown(); }

private:
    TcpSocket socket;
    int port;
};

/// Nothing for a text that is not a number from 1 to 65,535.
std::optional<int> ParsePort(std::string_view text);

} // namespace tarnwick
