/*
 * Converts through ICU's UnicodeString, which holds UTF-16, and leaves the question of white space
 * to ICU as well.
 */
#include "base/unicode.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace tarnwick {

std::u16string ToUtf16(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    // The false says that no terminator follows, so the length decides; this constructor refers to
    // the caller's characters without copying them.
    return icu::UnicodeString(false, text.data(), static_cast<int>(text.size()))
        .toUTF8String(bytes);
}

bool IsWhiteSpace(char16_t unit) {
    return u_isUWhiteSpace(unit);
}

} // namespace tarnwick
