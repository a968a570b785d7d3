/*
 * Wraps TCP descriptors so that waiting is done in `poll`, under a deadline. Connected and
 * accepted sockets are non-blocking: sending and receiving try the system call first, and wait
 * only when it reports that it would block. The listener's own socket does block, and sleeps in
 * `accept4`. Each socket object owns its descriptor, and one that was moved from holds -1.
 */
#include "transport/tcp_socket.h"

#include <memory>
#include <system_error>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/error.h"
#include "base/text.h"

namespace tarnwick {

using std::chrono::steady_clock;

namespace {

// The default is evaluated at each call, so `errno` is read at the point of failure.
[[noreturn]] void Fail(int code = errno) {
    throw Error(std::system_category().message(code));
}

steady_clock::time_point After(TcpSocket::Seconds time) {
    // Without the cast the sum would count in floats and would not convert to the clock's own time
    // point.
    return steady_clock::now() + duration_cast<steady_clock::duration>(time);
}

auto LookUp(const std::string& host, const char* port) {
    // No family is named, so the result may be IPv4 or IPv6.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), port, &hints, &found)) {
        throw Error("{}: {}", host, gai_strerror(failure));
    }
    return std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>(found, freeaddrinfo);
}

void SwitchOn(int descriptor, int level, int option) {
    const int on = 1;
    setsockopt(descriptor, level, option, &on, sizeof on);
}

int Open(int family, int flags = 0) {
    const int descriptor = socket(family, SOCK_STREAM | SOCK_CLOEXEC | flags, IPPROTO_TCP);
    if (descriptor < 0) Fail();
    return descriptor;
}

} // namespace

std::optional<int> ParsePort(std::string_view text) {
    const std::optional<std::uint16_t> port = ParseNumber<std::uint16_t>(text);
    // An empty optional is not equal to 0, so a failed parse passes through as nothing.
    return port == 0 ? std::nullopt : port;
}

TcpSocket::TcpSocket(int descriptor) : descriptor(descriptor) {
    SwitchOn(descriptor, IPPROTO_TCP, TCP_NODELAY);
}

TcpSocket& TcpSocket::operator=(TcpSocket other) noexcept {
    // The old descriptor leaves with `other`, whose destructor closes it.
    std::swap(descriptor, other.descriptor);
    return *this;
}

TcpSocket::~TcpSocket() {
    if (descriptor >= 0) close(descriptor);
}

std::string TcpSocket::Resolve(const std::string& host) {
    const auto first = LookUp(host, nullptr);
    char text[NI_MAXHOST] = "";
    getnameinfo(first->ai_addr, first->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

std::optional<TcpSocket> TcpSocket::Connect(const std::string& address, int port, Seconds timeout) {
    const std::string service = std::to_string(port);
    if (!ParsePort(service)) throw Error("{} is not a port", port);
    const auto peer = LookUp(address, service.c_str());

    // Owned from the start, so each way out below closes the descriptor.
    TcpSocket opened(Open(peer->ai_family, SOCK_NONBLOCK));
    if (connect(opened.descriptor, peer->ai_addr, peer->ai_addrlen) != 0 && errno != EINPROGRESS)
        Fail();
    if (!opened.Wait(POLLOUT, After(timeout))) return std::nullopt;

    // Writable only means that the attempt is over. Whether it succeeded is in `SO_ERROR`.
    int failure = 0;
    socklen_t size = sizeof failure;
    getsockopt(opened.descriptor, SOL_SOCKET, SO_ERROR, &failure, &size);
    if (failure != 0) Fail(failure);
    return opened;
}

std::size_t TcpSocket::Send(std::string_view bytes, Seconds timeout) {
    // One deadline covers the whole text, however many rounds it takes.
    const Deadline deadline = After(timeout);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // Without the flag, a broken connection would raise SIGPIPE and by default end the
        // process.
        const ssize_t count = send(descriptor, &bytes[sent], bytes.size() - sent, MSG_NOSIGNAL);
        if (count >= 0) {
            sent += count;
        } else if (const int failure = errno; failure != EAGAIN || !Wait(POLLOUT, deadline)) {
            // If 4 of 10 bytes went out before the deadline, the result is 4; if none did, this
            // throws a timeout. `failure` was saved because waiting can change `errno`.
            if (sent == 0) Fail(failure == EAGAIN ? ETIMEDOUT : failure);
            break;
        }
    }
    return sent;
}

std::string_view TcpSocket::Receive(std::span<char> block) {
    for (;; Wait(POLLIN, Deadline::max())) {
        const ssize_t count = recv(descriptor, block.data(), block.size(), 0);
        // A count of 0 means the end of the stream, so `block` must not be empty, or it would look
        // the same.
        if (count >= 0) return std::string_view(block.data(), count);
        if (errno != EAGAIN) Fail();
    }
}

bool TcpSocket::Probe() {
    if (send(descriptor, "", 0, MSG_NOSIGNAL) < 0 && errno != EAGAIN) return false;
    // `poll` reports errors and hang-ups unasked, so any event here means the end. Unread bytes do
    // not count, as `POLLIN` is not requested.
    return !Wait(POLLRDHUP, After(std::chrono::milliseconds(1)));
}

void TcpSocket::Shutdown() {
    shutdown(descriptor, SHUT_RDWR);
}

bool TcpSocket::Wait(short events, Deadline deadline) {
    pollfd watched{descriptor, events};
    for (;;) {
        // Rounded up, so that a remaining 0.4 ms waits 1 ms instead of ending early. A deadline
        // already past gives 0, a single look, and after an interruption the rest is worked out
        // afresh.
        const auto left = ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        const int limit = deadline == Deadline::max() ? -1 : std::max<int>(left, 0);
        if (const int ready = poll(&watched, 1, limit); ready >= 0) return ready > 0;
        if (errno != EINTR) Fail();
    }
}

TcpListener::TcpListener(int wantedPort, int backlog) : socket(Open(AF_INET)) {
    SwitchOn(socket.descriptor, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in local{AF_INET, htons(wantedPort), {htonl(INADDR_LOOPBACK)}};
    auto* address = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (bind(socket.descriptor, address, size) != 0 || listen(socket.descriptor, backlog) != 0) {
        throw Error("cannot listen on port {}", wantedPort);
    }
    // For port 0 the system has chosen one, and this finds out which.
    getsockname(socket.descriptor, address, &size);
    port = ntohs(local.sin_port);
}

std::optional<TcpSocket> TcpListener::Accept() {
    for (;;) {
        const int peer = accept4(socket.descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer >= 0) return TcpSocket(peer);
        // An interruption, or a peer that gave up before it was accepted, is no reason to stop
        // listening.
        if (errno != EINTR && errno != ECONNABORTED) return std::nullopt;
    }
}

} // namespace tarnwick
