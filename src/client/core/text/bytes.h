#pragma once

#include <optional>
#include <string>

namespace tarnwick::GameUtils {

// Texts and bytes are both UTF-8 strings here, so there is little to convert.

/// What is not UTF-8 becomes U+FFFD.
std::string BytesToString(std::string_view bytes);
inline std::string StringToBytes(std::string_view text) {
    return std::string(text);
}

/// False when either is missing.
inline bool BytesEqual(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    return a && b && *a == *b;
}

/// The SHA-1 digest as "A9-99-3E-...". Empty for missing bytes.
std::string GetHashCode(std::optional<std::string_view> bytes);
std::string GetHashCodeOfFile(const std::string& path);

} // namespace tarnwick::GameUtils
