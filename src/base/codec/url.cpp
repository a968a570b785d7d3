/*
 * Escapes text byte by byte, so a character of several UTF-8 bytes becomes several escapes.
 */
#include "base/codec/url.h"

#include <fmt/core.h>

namespace tarnwick {

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        if (unreserved.find(byte) != unreserved.npos) {
            escaped += byte;
        } else {
            // The cast gives 0 to 255 even where `char` is signed.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

} // namespace tarnwick
