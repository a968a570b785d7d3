/*
 * Stores the bytes in a string used as plain storage, with a write index and a read index moving
 * through it. Writing grows the string when needed, and reading only moves the read index, so the
 * space of read bytes comes back when they are discarded.
 */
#include "transport/byte_buffer.h"

#include <algorithm>

#include "base/error.h"

namespace tarnwick {

namespace {

// Twice the next power of two, so 2048 gives 4096 and 2049 gives 8192.
std::size_t GrownSize(std::size_t size) {
    return size < 3 ? 4 : 2 * std::bit_ceil(std::max<std::size_t>(size, 8));
}

} // namespace

void ByteBuffer::WriteBytes(std::string_view bytes) {
    if (const std::size_t needed = writeIndex + bytes.size(); needed > buf.size()) {
        const std::size_t doubled = GrownSize(buf.size());
        // With 2048 bytes of storage and 5000 needed, 4096 is too small, so the size comes from
        // the need: 16,384.
        buf.resize(doubled >= needed ? doubled : GrownSize(needed));
        capacity = static_cast<int>(buf.size());
    }
    writeIndex += bytes.copy(buf.data() + writeIndex, bytes.size());
}

void ByteBuffer::WriteBytes(std::string_view bytes, int startIndex, int endIndex) {
    if (endIndex > startIndex) WriteBytes(bytes.substr(startIndex, endIndex - startIndex));
}

void ByteBuffer::WriteString(std::string_view value) {
    WriteInt(static_cast<int>(value.size()));
    WriteBytes(value);
}

void ByteBuffer::WriteNumber(std::uint64_t value, int size) {
    char bytes[sizeof value];
    // Fills from the last byte backwards, low bits first: 258 in two bytes becomes 1, 2.
    for (int index = size; index-- > 0; value >>= 8) bytes[index] = static_cast<char>(value);
    WriteBytes(std::string_view(bytes, size));
}

std::string_view ByteBuffer::ReadBytes(int length) {
    // Checked before the index moves, so a failed read consumes nothing.
    if (length < 0 || length > ReadableBytes()) {
        throw Error("cannot read {} bytes of the {} that are left", length, ReadableBytes());
    }
    readIndex += length;
    return {buf.data() + readIndex - length, buf.data() + readIndex};
}

void ByteBuffer::ReadBytes(std::string& destination, int start, int length) {
    destination.replace(start, length, ReadBytes(length));
}

std::string ByteBuffer::Read(int length) {
    std::string bytes(ReadBytes(length));
    if (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
    return bytes;
}

std::uint64_t ByteBuffer::ReadNumber(int size) {
    std::uint64_t value = 0;
    for (const unsigned char byte : ReadBytes(size)) value = value << 8 | byte;
    return value;
}

void ByteBuffer::SetReaderIndex(int index) {
    if (index >= 0) readIndex = index;
}

void ByteBuffer::DiscardReadBytes() {
    // The reader can be set past the writer, but only written bytes are dropped. With reader 10,
    // writer 30 and a mark at 4, they become 0, 20 and 0.
    const int count = std::min(readIndex, writeIndex);
    buf.erase(0, count);
    for (int* index : {&readIndex, &writeIndex, &markReadIndex, &markWirteIndex}) {
        *index = std::max(*index - count, 0);
    }
}

} // namespace tarnwick
