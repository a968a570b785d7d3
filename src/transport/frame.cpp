/*
 * Translates between frames and bytes. Decoding is meant to be repeated on one buffer: a frame
 * that is still incomplete leaves the reader where it was, so the next call starts again at its
 * length field.
 */
#include "transport/frame.h"

#include "base/error.h"

namespace tarnwick {

std::optional<FrameView> Frame::Decode(ByteBuffer& buffer) {
    const int available = buffer.ReadableBytes();
    if (available < headLen) return std::nullopt;

    buffer.MarkReaderIndex();
    const int length = buffer.ReadUshort();
    if (length < headLen) throw Error("a frame cannot be {} bytes long", length);
    // Both numbers include the header, as `available` was taken before the length was read.
    if (length > available) {
        buffer.ResetReaderIndex();
        return std::nullopt;
    }
    buffer.ReadUshort();
    // Braced initializers run in order, which matches the order of the fields on the wire.
    return FrameView{.seq = buffer.ReadUshort(),
                     .id = buffer.ReadUshort(),
                     .body = buffer.ReadBytes(length - headLen)};
}

std::string Frame::Encode() const {
    if (body.size() > maxBodySize) {
        throw Error("message {} has {} bytes, and a frame holds {}", id, body.size(), maxBodySize);
    }
    const int length = headLen + static_cast<int>(body.size());
    ByteBuffer buffer(length);
    // The check above keeps the length within 16 bits: 8 + 65,527 is 65,535.
    for (const int field : {length, 0, int{seq}, int{id}}) buffer.WriteUshort(field);
    buffer.WriteBytes(body);
    return std::string(buffer.ReadBytes(length));
}

} // namespace tarnwick
