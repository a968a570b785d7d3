#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace google::protobuf {
class MessageLite;
}

namespace tarnwick {

/// Native code that is given the body of each received message of one id.
using ProtocolHandler = std::function<void(const std::string& data)>;

/// One message inside the client, on its way out or in.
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
    const ProtocolHandler* handler = nullptr; ///< Lasts as long as the socket that received it.

private:
    static void Parse(std::string_view bytes, Body& message);
};

} // namespace tarnwick
