/*
 * Reads HTML colour text. A leading "#" sends the rest straight to the hex parser; other text is
 * lowered and looked up among names, whose codes then take the same path. Text that fits neither
 * gives no value instead of throwing.
 */
#include "base/color.h"

#include "base/text.h"

namespace tarnwick {

namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"aqua", "#0FF"},      {"black", "#000"},       {"blue", "#00F"},         {"brown", "#A52A2A"},
    {"cyan", "#0FF"},      {"darkblue", "#00008B"}, {"fuchsia", "#F0F"},      {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#ADD8E6"}, {"lime", "#0F0"},
    {"magenta", "#F0F"},   {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#FFA500"}, {"purple", "#800080"},   {"red", "#F00"},          {"silver", "#C0C0C0"},
    {"teal", "#008080"},   {"white", "#FFF"},       {"yellow", "#FF0"},
};

std::optional<Color> FromHexDigits(std::string_view digits) {
    // Five digits count as two-digit channels and none as one-digit channels, so the check below
    // refuses both.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;

    // Alpha starts opaque, for codes with three channels.
    unsigned bytes[] = {0, 0, 0, 255};
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
        const char* first = digits.data() + channel * width;
        // Parsing stops early at a character that is not a hex digit.
        if (std::from_chars(first, first + width, bytes[channel], 16).ptr != first + width) {
            return std::nullopt;
        }
        // Doubles the digit: 8 becomes 0x88, and F becomes 0xFF.
        if (width == 1) bytes[channel] *= 0x11;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

} // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (text.starts_with('#')) return FromHexDigits(text.substr(1));
    const std::string lower = ToLowerAscii(text);
    for (const auto& [name, code] : namedColors) {
        if (name == lower) return FromHtml(code);
    }
    return std::nullopt;
}

} // namespace tarnwick
