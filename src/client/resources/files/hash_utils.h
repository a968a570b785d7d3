#pragma once

#include <filesystem>
#include <string>

#include "base/codec/digest.h"

namespace tarnwick::HashUtils {

// Digests in lower-case hexadecimal.

/// Empty for a file that does not exist. Throws for one that cannot be read.
inline std::string OfFile(DigestKind kind, const std::filesystem::path& file) {
    return is_regular_file(file) ? HexDigestOfFile(kind, file) : "";
}

inline std::string MD5(const std::filesystem::path& file) {
    return OfFile(DigestKind::Md5, file);
}
inline std::string CRC32(const std::filesystem::path& file) {
    return OfFile(DigestKind::Crc32, file);
}
inline std::string SHA1(const std::filesystem::path& file) {
    return OfFile(DigestKind::Sha1, file);
}

/// Of the bytes themselves: a file is named by a `path`, never by a string.
inline std::string MD5(const std::string& bytes) {
    return Md5Hex(bytes);
}

} // namespace tarnwick::HashUtils
