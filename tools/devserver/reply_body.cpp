#include "devserver/reply_body.h"

#include <unistd.h>

#include "base/error.h"

namespace tarnwick {

namespace {
constexpr std::size_t usualPieceSize = 256 << 10;
constexpr std::size_t trickledPieces = 16;
} // namespace

using enum HttpFault::Kind;

ReplyBody::ReplyBody(const ServedReply& reply, std::optional<HttpFault::Kind> fault)
    : bytes(reply.body), fault(fault), size(bytes.size()) {
    if (!reply.file.empty()) {
        std::FILE* opened = std::fopen(reply.file.c_str(), "rbe");
        if (!opened) throw Error("cannot read {}", reply.file.native());
        file.reset(opened, std::fclose);
        size = lseek(fileno(opened), 0, SEEK_END);
    }
    if (fault == Short && size > 0) --size;
    if (fault == Long) ++size;
}

std::string ReplyBody::PieceAt(std::size_t offset) const {
    const std::size_t end = offset < Middle() ? Middle() : size;
    const std::size_t limit = fault == Trickle ? size / trickledPieces + 1 : usualPieceSize;
    std::string piece(std::min(end - offset, limit), '\0');
    if (!file) {
        bytes.copy(piece.data(), piece.size(), offset);
    } else if (pread(fileno(file.get()), piece.data(), piece.size(), offset) < 0) {
        return {};
    }
    if (fault == Altered && offset == Middle()) piece[0] ^= 1;
    return piece;
}

} // namespace tarnwick
