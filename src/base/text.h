#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarnwick {

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

/// Without a leading UTF-8 byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

/// Empty pieces count, so there is always one more piece than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The lines between CRs and LFs, less the empty ones.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Replaces in one pass from the left. An empty `from` matches nowhere.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLowerAscii(std::string_view text);

/// A decimal number with an optional sign and white space around it, whatever the locale. Nothing
/// for any other text, or for a number that `T` cannot hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct StringHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A hash map whose `find` and `contains` take a view without copying it.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

} // namespace tarnwick
