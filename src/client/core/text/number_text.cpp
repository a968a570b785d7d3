/*
 * Shortens numbers for display and parses integers and colours from text. Parsing throws when the
 * text does not fit, so callers get no default value in its place.
 */
#include "client/core/text/number_text.h"

#include "base/error.h"
#include "base/format/number_text.h"
#include "base/text.h"

namespace tarnwick::GameUtils {

std::string GetMoneyNum(std::int64_t number) {
    return FormatNumber(number, "N0");
}

std::string GetKMNum(std::int64_t number) {
    // Greatest first, since the first unit that fits is taken. Negative numbers fit none and are
    // written in full.
    constexpr std::pair<std::int64_t, char> units[] = {
        {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'k'}};
    for (const auto& [size, letter] : units) {
        if (number < size) continue;
        // Dividing straight to tenths cuts the rest: 1,999 / 100 is 19, so "1.9k".
        const std::int64_t tenths = number / (size / 10);
        return fmt::format("{}.{}{}", tenths / 10, tenths % 10, letter);
    }
    return std::to_string(number);
}

std::string GetCompareValue(double first, double second) {
    // Below 100 the thousands would show as little as "0.0k", so the plain number is kept.
    if (first >= 1000 && second >= 100 && second < 1000)
        return FormatNumber(second / 1000, "0.0") + "k";
    return GetKMNum(TruncateToInt<std::int64_t>(second));
}

std::int64_t GetLong(std::string_view text) {
    if (const auto number = ParseNumber<std::int64_t>(text)) return *number;
    throw Error("\"{}\" is not an integer", text);
}

Color StringToColor(std::string_view text) {
    if (text.empty()) return Color::clear;
    const std::string_view digits = Trim(text);
    std::uint32_t rgb = 0;
    const auto [end, failure] = std::from_chars(digits.begin(), digits.end(), rgb, 16);
    // Parsing stops at the first character that is no hexadecimal digit, so a leftover such as the
    // "Z" in "FF00Z" has to be caught by `end`.
    if (failure != std::errc{} || end != digits.end()) {
        throw Error("\"{}\" is not a hexadecimal colour", text);
    }
    return IntToColor(rgb);
}

Color IntToColor(std::uint32_t rgb) {
    // 0xFF8000 gives 255, 128 and 0. Bits above the lowest 24 are ignored.
    return Color::FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

} // namespace tarnwick::GameUtils
