/*
 * Numbers outgoing packets from one shared counter and wraps their bodies in frames. A body is
 * either a serialized protobuf message, which may be encrypted, or bytes that are sent as they
 * are.
 */
#include "transport/packet.h"

#include <google/protobuf/message_lite.h>

#include "base/error.h"
#include "transport/cryptography.h"
#include "transport/frame.h"

namespace tarnwick {

namespace {

struct Sequence : Single<Sequence> {
    std::uint16_t curseq = 0;
};

} // namespace

std::uint16_t Packet::GetNextSeqId() {
    // After 65,534 comes 65,535, and after that 1, so 0 is never given out.
    return Sequence::Instance().curseq % 65'535 + 1;
}

std::string Packet::GetBuffer(Packet& packet, bool isEncrypt) {
    packet.seq = Sequence::Instance().curseq = GetNextSeqId();
    std::string body = packet.data ? Serialize(*packet.data) : packet.bytes;
    if (packet.data && isEncrypt) {
        body = Cryptography::AESEncrypt(body, Cryptography::Instance().AESKEY);
    }
    return Frame{packet.seq, packet.id, std::move(body)}.Encode();
}

std::string Packet::Serialize(const Body& message) {
    if (!message.IsInitialized()) throw Error("{} lacks a required field", message.GetTypeName());
    return message.SerializeAsString();
}

void Packet::Parse(std::string_view bytes, Body& message) {
    // The partial parse does not look for missing required fields, so `IsInitialized` has to.
    // Either failure gives the same error.
    if (!message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())) ||
        !message.IsInitialized()) {
        throw Error("the bytes are not a {}", message.GetTypeName());
    }
}

} // namespace tarnwick
