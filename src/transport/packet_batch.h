#pragma once

#include <functional>
#include <vector>

#include "transport/frame.h"

namespace tarnwick {

/// Native code that is given the body of each received message of one id.
using ProtocolHandler = std::function<void(std::string_view data)>;

/// The packets of one read, in order. They share their storage, since memory that one thread
/// allocates and another frees would cost more than all else that is done for a small packet.
class PacketBatch {
public:
    /// `handler` may be null. It must outlive the batch.
    void Add(FrameView frame, const ProtocolHandler* handler) {
        entries.push_back(
            {frame.seq, frame.id, static_cast<std::uint32_t>(frame.body.size()), handler});
        bodies += frame.body;
    }

    bool IsEmpty() const { return entries.empty(); }

    /// Calls `visit` with each frame and its handler.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        const char* body = bodies.data();
        for (const Entry& entry : entries) {
            visit(FrameView{entry.seq, entry.id, {body, entry.size}}, entry.handler);
            body += entry.size;
        }
    }

private:
    struct Entry {
        std::uint16_t seq;
        std::uint16_t id;
        std::uint32_t size;
        const ProtocolHandler* handler;
    };

    std::vector<Entry> entries;
    std::string bodies;
};

} // namespace tarnwick
