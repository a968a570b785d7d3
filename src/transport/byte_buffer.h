#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick {

/// Bytes that are appended at one end and read from the other. Numbers are big-endian. Reading more
/// than has been written throws. It belongs to one thread at a time.
class ByteBuffer {
public:
    explicit ByteBuffer(int capacity) : buf(capacity, '\0'), capacity(capacity) {}

    void WriteBytes(std::string_view bytes);
    void WriteBytes(std::string_view bytes, int length) { WriteBytes(bytes, 0, length); }

    /// From `startIndex` up to `endIndex`.
    void WriteBytes(std::string_view bytes, int startIndex, int endIndex);

    void WriteByte(std::uint8_t value) { WriteNumber(value, 1); }
    void WriteShort(std::int16_t value) { WriteNumber(value, 2); }
    void WriteUshort(std::uint16_t value) { WriteNumber(value, 2); }
    void WriteInt(std::int32_t value) { WriteNumber(value, 4); }
    void WriteUint(std::uint32_t value) { WriteNumber(value, 4); }
    void WriteLong(std::int64_t value) { WriteNumber(value, 8); }
    void WriteUlong(std::uint64_t value) { WriteNumber(value, 8); }
    void WriteFloat(float value) { WriteUint(std::bit_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) { WriteUlong(std::bit_cast<std::uint64_t>(value)); }

    /// Its length in four bytes, and then the text.
    void WriteString(std::string_view value);

    /// The view lasts until the buffer is next changed.
    std::string_view ReadBytes(int length);
    void ReadBytes(std::string& destination, int start, int length);

    /// The bytes of a number, in the machine's order.
    std::string Read(int length);

    std::uint8_t ReadByte() { return ReadNumber(1); }
    std::int16_t ReadShort() { return ReadNumber(2); }
    std::uint16_t ReadUshort() { return ReadNumber(2); }
    std::int32_t ReadInt() { return ReadNumber(4); }
    std::uint32_t ReadUint() { return ReadNumber(4); }
    std::int64_t ReadLong() { return ReadNumber(8); }
    std::uint64_t ReadUlong() { return ReadNumber(8); }
    float ReadFloat() { return std::bit_cast<float>(ReadUint()); }
    double ReadDouble() { return std::bit_cast<double>(ReadUlong()); }
    std::string ReadString() { return std::string(ReadBytes(ReadInt())); }

    int ReadableBytes() const { return writeIndex - readIndex; }
    int GetCapacity() const { return capacity; }

    int MarkReaderIndex() { return markReadIndex = readIndex; }
    void MarkWriterIndex() { markWirteIndex = writeIndex; }
    void ResetReaderIndex() { readIndex = markReadIndex; }
    void ResetWriterIndex() { writeIndex = markWirteIndex; }

    /// Ignores a negative index.
    void SetReaderIndex(int index);

    /// A mark among the dropped bytes moves to the start.
    void DiscardReadBytes();

    /// Keeps the storage and the marks.
    void Clear() { readIndex = writeIndex = 0; }
    void Dispose() { *this = ByteBuffer(0); }

private:
    void WriteNumber(std::uint64_t value, int size);
    std::uint64_t ReadNumber(int size);

    std::string buf;
    int readIndex = 0;
    int writeIndex = 0;
    int markReadIndex = 0;
    int markWirteIndex = 0;
    int capacity; ///< As it was when the storage last grew.
};

} // namespace tarnwick
