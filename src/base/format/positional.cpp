/*
 * Fills numbered placeholders such as "{0,-8:F2}" from a list of arguments. `FormatPositional`
 * copies the text between braces and hands the inside of each pair to `Fill`, which answers with
 * nothing when it cannot use it; the caller then throws an error that shows the whole format.
 */
#include "base/format/positional.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "base/unicode.h"

namespace tarnwick {

namespace {

/// Takes `separator` and what follows it off `text`, and gives what followed.
std::optional<std::string_view> TakeTail(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

std::optional<std::string> Fill(std::string_view placeholder,
                                const std::vector<FormatArgument>& arguments) {
    // The pattern must come off first, as it may hold commas itself: "{0:#,##0}". "0,-8:F2" leaves
    // "F2", then the width -8, then the index 0.
    const std::string_view pattern = TakeTail(placeholder, ':').value_or("");
    const auto width = ParseNumber<std::int16_t>(TakeTail(placeholder, ',').value_or("0"));
    const auto index = ParseNumber<std::size_t>(placeholder);
    if (!width || !index || *index >= arguments.size()) return std::nullopt;

    const auto& value = arguments[*index].value;
    const Number* number = std::get_if<Number>(&value);
    // A pattern has no effect on an argument that is text.
    std::string text = number ? FormatNumber(*number, pattern) : std::get<std::string>(value);
    if (*width == 0) return text;
    // Width counts UTF-16 units, not bytes, so "é" takes one place. Longer text is not cut.
    const int padding = std::max<int>(std::abs(*width) - std::ssize(ToUtf16(text)), 0);
    // A positive width puts the spaces in front, a negative one behind.
    return text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
}

} // namespace

std::string FormatPositional(std::string_view format,
                             const std::vector<FormatArgument>& arguments) {
    std::string text;
    std::string_view rest = format;
    for (std::size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t end = rest.find('}');
        // An end at 0 means a lone "}" with no opening brace.
        const bool isClosed = end != 0 && end != rest.npos;
        const auto filling = isClosed ? Fill(rest.substr(1, end - 1), arguments) : std::nullopt;
        if (!filling) {
            throw Error("the format \"{}\" cannot be filled with {} values", format,
                        arguments.size());
        }
        // The filling is not scanned again, so braces within an argument stay as they are.
        text += *filling;
        rest.remove_prefix(end + 1);
    }
    return text.append(rest);
}

} // namespace tarnwick
