/*
 * Computes MD5 and SHA-1 with OpenSSL and CRC-32 with zlib behind one interface. The constructor's
 * choice shows only in whether the context is null, which Add and Finish test to pick the library.
 * The helpers run a string or a file through it and give hex.
 */
#include "base/codec/digest.h"

#include <cerrno>
#include <cstdio>

#include <openssl/evp.h>
#include <zlib.h>

#include "base/error.h"

namespace tarnwick {

Digest::Digest(DigestKind kind) : context(nullptr, EVP_MD_CTX_free) {
    if (kind == DigestKind::Crc32) return;
    context.reset(EVP_MD_CTX_new());
    const EVP_MD* algorithm = kind == DigestKind::Md5 ? EVP_md5() : EVP_sha1();
    if (!context || !EVP_DigestInit_ex(context.get(), algorithm, nullptr)) {
        throw Error("the digest {} is not available", EVP_MD_name(algorithm));
    }
}

void Digest::Add(std::string_view bytes) {
    // zlib takes a null pointer as a request to start over.
    if (bytes.empty()) return;
    if (context) {
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
    } else {
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    }
}

std::string Digest::Finish() {
    // A CRC of 0x12345678 comes out as the bytes 12 34 56 78; without any input it is still 0.
    if (!context) return {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(context.get(), bytes, &size);
    return {bytes, bytes + size};
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    // The unsigned type keeps bytes above 127 from becoming negative indices: 0xAF gives digits 10
    // and 15, "af".
    for (const unsigned char byte : bytes) hex += {digits[byte >> 4], digits[byte & 15]};
    return hex;
}

std::string HexDigest(DigestKind kind, std::string_view bytes) {
    Digest digest(kind);
    digest.Add(bytes);
    return ToHex(digest.Finish());
}

std::string HexDigestOfFile(DigestKind kind, const std::filesystem::path& path) {
    Digest digest(kind);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"),
                                                               std::fclose);
    char chunk[64 << 10];
    while (const std::size_t count = file ? std::fread(chunk, 1, sizeof chunk, file.get()) : 0) {
        digest.Add({chunk, count});
    }
    // A read of 0 bytes ends the loop at the end of the file and on a fault alike; only ferror
    // tells them apart.
    if (!file || std::ferror(file.get())) {
        throw Error("cannot read {}: {}", path.native(), std::generic_category().message(errno));
    }
    return ToHex(digest.Finish());
}

} // namespace tarnwick
