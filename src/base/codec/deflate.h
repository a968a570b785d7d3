#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Raw DEFLATE streams (RFC 1951), with no zlib or gzip header.

std::string Deflate(std::string_view bytes);

/// Throws for a damaged or unfinished stream, and for one that holds more than `maxSize` bytes.
/// What follows the end of the stream is ignored.
std::string Inflate(std::string_view stream, std::size_t maxSize);

} // namespace tarnwick
