#pragma once

#include <cstdio>
#include <memory>
#include <optional>

#include "devserver/http.h"

namespace tarnwick {

/// The bytes that go out for a reply, a piece at a time, as a fault changes them.
class ReplyBody {
public:
    /// A file stays open, so that a packer may replace it meanwhile. Throws if it cannot be read.
    ReplyBody(const ServedReply& reply, std::optional<HttpFault::Kind> fault);

    std::size_t Size() const { return size; }

    /// The piece that starts at `offset`. None runs across the middle, where faults strike.
    std::string PieceAt(std::size_t offset) const;
    std::size_t Middle() const { return size / 2; }

private:
    std::string bytes;
    std::shared_ptr<std::FILE> file;
    std::optional<HttpFault::Kind> fault;
    std::size_t size = 0;
};

} // namespace tarnwick
