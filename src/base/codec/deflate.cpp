/*
 * Compresses and decompresses whole strings through one loop, which calls the zlib function that
 * it is given and gathers its output chunk by chunk until the stream ends.
 */
#include "base/codec/deflate.h"

#include <limits>

#define ZLIB_CONST
#include <zlib.h>

#include "base/error.h"
#include "base/scope_exit.h"

namespace tarnwick {

namespace {

// A negative size tells zlib to leave out the header and checksum.
constexpr int rawWindowBits = -MAX_WBITS;
constexpr int memoryLevel = 8;

z_stream Reading(std::string_view input) {
    if (input.size() > std::numeric_limits<uInt>::max()) throw Error("too many bytes for DEFLATE");
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
            .avail_in = static_cast<uInt>(input.size())};
}

std::string RunToEnd(z_stream& state, int (*step)(z_stream*, int), std::size_t maxSize) {
    std::string output;
    char chunk[64 << 10];
    for (;;) {
        state.next_out = reinterpret_cast<Bytef*>(chunk);
        state.avail_out = sizeof chunk;
        const int status = step(&state, Z_FINISH);
        output.append(chunk, sizeof chunk - state.avail_out);

        // Checked after every chunk, so a small stream that swells stops at most 64 KiB past the
        // limit.
        if (output.size() > maxSize) throw Error("DEFLATE data holds over {} bytes", maxSize);
        if (status == Z_STREAM_END) return output;
        // A full chunk only asks for another round: 100,000 bytes take one of 65,536 and one of
        // 34,464. Room left without the end means damaged or missing input.
        const bool onlyNeedsRoom = (status == Z_OK || status == Z_BUF_ERROR) && !state.avail_out;
        if (!onlyNeedsRoom)
            throw Error("bad DEFLATE data: {}", state.msg ? state.msg : "cut short");
    }
}

} // namespace

std::string Deflate(std::string_view bytes) {
    z_stream state = Reading(bytes);
    deflateInit2(&state, Z_DEFAULT_COMPRESSION, Z_DEFLATED, rawWindowBits, memoryLevel,
                 Z_DEFAULT_STRATEGY);
    const ScopeExit release = [&] { deflateEnd(&state); };
    return RunToEnd(state, deflate, std::numeric_limits<std::size_t>::max());
}

std::string Inflate(std::string_view stream, std::size_t maxSize) {
    z_stream state = Reading(stream);
    inflateInit2(&state, rawWindowBits);
    const ScopeExit release = [&] { inflateEnd(&state); };
    return RunToEnd(state, inflate, maxSize);
}

} // namespace tarnwick
