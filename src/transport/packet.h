#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace google::protobuf {
class MessageLite;
}

namespace tarnwick {

/// A message on its way to the server.
struct Packet {
    using Body = google::protobuf::MessageLite;

    /// The number that the next frame will get: 1 to 65,535 and round again, for the whole run.
    static std::uint16_t GetNextSeqId();

    /// Numbers the packet and gives its frame. The number is used up also when this throws. Only
    /// `data` is ever encrypted.
    static std::string GetBuffer(Packet& packet, bool isEncrypt);

    /// Throws when a required field is missing.
    static std::string Serialize(const Body& message);

    /// Throws for bytes that are not a `T`.
    template <class T>
    static T Deserialize(std::string_view bytes) {
        T message;
        Parse(bytes, message);
        return message;
    }

    std::uint16_t seq = 0;
    std::uint16_t id = 0;
    std::shared_ptr<const Body> data; ///< Of a native request. It is sent in place of `bytes`.
    std::string bytes;
    bool isWait = false;

private:
    static void Parse(std::string_view bytes, Body& message);
};

} // namespace tarnwick
