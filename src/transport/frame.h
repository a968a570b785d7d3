#pragma once

#include <optional>

#include "transport/byte_buffer.h"

namespace tarnwick {

struct FrameView;

/// One message on the wire. Its header is four big-endian 16-bit numbers: the length of the whole
/// frame, zero, `seq` and `id`.
struct Frame {
    static constexpr int headLen = 8;
    static constexpr int maxBodySize = 65'535 - headLen;

    /// Whether the id is that of a message which answers no request.
    static constexpr bool IsPush(int id) { return id > 49'999; }

    /// Takes the first frame of `buffer`, or nothing if that has not arrived whole. Throws for a
    /// length that is less than the header's.
    static std::optional<FrameView> Decode(ByteBuffer& buffer);

    /// Throws for a body that is too long.
    std::string Encode() const;

    bool operator==(const Frame&) const = default;

    std::uint16_t seq = 0; ///< A reply has that of its request.
    std::uint16_t id = 0;
    std::string body;
};

/// A frame whose body still lies where it arrived, until that buffer next changes.
struct FrameView {
    operator Frame() const { return {seq, id, std::string(body)}; }

    std::uint16_t seq;
    std::uint16_t id;
    std::string_view body;
};

} // namespace tarnwick
