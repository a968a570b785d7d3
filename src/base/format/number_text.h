#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tarnwick {

/// A `float` stays one, so that 0.1f is written "0.1".
using Number = std::variant<std::int64_t, float, double>;

/// The fewest digits that read back as the same number: "2", "0.1", "1e+20", "NaN", "-Infinity".
std::string ShortestText(Number number);

/// Writes a number by a pattern, whatever the locale. Halves go away from zero, as the number's
/// shortest text has them: 1.005 with two decimals is "1.01".
///
///     ""          as `ShortestText`
///     "F2"        two decimals              "N0"   thousands set apart, no decimals
///     "D3"        at least three digits     "X2"   the same in hexadecimal ("x2": lower case)
///     "#,##0.0#"  a picture: "0" is a digit that is always written, "#" one that may be left out
///
/// Throws for any other pattern, and for "D" or "X" with a number that is not whole.
std::string FormatNumber(Number number, std::string_view pattern);

} // namespace tarnwick
