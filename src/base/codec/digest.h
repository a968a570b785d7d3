#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace tarnwick {

enum class DigestKind { Md5, Sha1, Crc32 };

/// A digest of bytes that arrive in pieces.
class Digest {
public:
    explicit Digest(DigestKind kind);

    void Add(std::string_view bytes);

    /// The digest's bytes; those of a CRC-32 with the most significant first. Nothing may be added
    /// afterwards.
    std::string Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context; ///< Null for CRC-32.
    std::uint32_t crc = 0;
};

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

std::string HexDigest(DigestKind kind, std::string_view bytes);

/// Reads the file piece by piece. Throws when it cannot be read.
std::string HexDigestOfFile(DigestKind kind, const std::filesystem::path& path);

inline std::string Md5Hex(std::string_view bytes) {
    return HexDigest(DigestKind::Md5, bytes);
}

} // namespace tarnwick
