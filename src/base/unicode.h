#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// For behaviour that counts or indexes characters. Bytes that are not UTF-8 become U+FFFD.
std::u16string ToUtf16(std::string_view text);

/// Half of a surrogate pair becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

/// In any script, such as the ideographic space.
bool IsWhiteSpace(char16_t unit);

} // namespace tarnwick
