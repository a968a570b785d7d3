#pragma once

#include <vector>

#include "transport/frame.h"
#include "transport/tcp_socket.h"

namespace tarnwick {

/// Cuts what arrives on a socket into frames.
class FrameReader {
public:
    explicit FrameReader(TcpSocket& socket) : socket(socket) {}

    /// Sleeps until more bytes arrive, and takes all that are there. False when the stream is over.
    bool Receive() {
        const std::string_view bytes = socket.Receive(block);
        buffer.DiscardReadBytes();
        buffer.WriteBytes(bytes);
        return !bytes.empty();
    }

    /// See `Frame::Decode`.
    std::optional<FrameView> Next() { return Frame::Decode(buffer); }

private:
    static constexpr int bufferSize = 2048;

    TcpSocket& socket;
    std::vector<char> block = std::vector<char>(64 * 1024);
    ByteBuffer buffer{bufferSize};
};

} // namespace tarnwick
