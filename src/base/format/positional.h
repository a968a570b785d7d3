#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/format/number_text.h"

namespace tarnwick {

/// A text or a number.
struct FormatArgument {
    FormatArgument(std::convertible_to<std::string_view> auto const& text)
        : value(std::string(text)) {}
    FormatArgument(std::integral auto number) : value(Number(static_cast<std::int64_t>(number))) {}
    FormatArgument(std::floating_point auto number) : value(Number(number)) {}

    std::variant<std::string, Number> value;
};

/// Fills in a format that arrives at run time, as translated texts do:
/// `FormatPositional("{1} of {0:F2}M", {2.5f, "half"})`.
///
/// A placeholder is "{index[,width][:pattern]}". A width pads on the left, a negative one on the
/// right. The pattern is one of `FormatNumber`, and a text ignores it. "{{" and "}}" are braces.
/// Throws for a malformed format, and for an index that has no argument.
std::string FormatPositional(std::string_view format, const std::vector<FormatArgument>& arguments);

} // namespace tarnwick
