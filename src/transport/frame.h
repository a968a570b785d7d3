#pragma once

#include <optional>

#include "transport/byte_buffer.h"

namespace tarnwick {

/// One message on the wire. Its header is four big-endian 16-bit numbers: the length of the whole
/// frame, zero, `seq` and `id`.
struct Frame {
    static constexpr int headLen = 8;
    static constexpr int maxBodySize = 65'535 - headLen;

    /// Whether the id is that of a message which answers no request.
    static constexpr bool IsPush(int id) { return id > 49'999; }

    /// Takes the first frame of `buffer`, or nothing if that has not arrived whole. Throws for a
    /// length that is less than the header's.
    static std::optional<Frame> Decode(ByteBuffer& buffer);

    /// Throws for a body that is too long.
    std::string Encode() const;

    bool operator==(const Frame&) const = default;

    std::uint16_t seq = 0; ///< A reply has that of its request.
    std::uint16_t id = 0;
    std::string body;
};

} // namespace tarnwick
