/*
 * Writes numbers by rounding their shortest decimal text, not their binary value. `FormatNumber`
 * turns a picture or a letter pattern into a `Layout`; `LayOut` then takes the plain text, rounds
 * its digits as characters, splits them at the point and adds zeros, commas and sign. Hexadecimal
 * skips this path and goes to `fmt` directly.
 */
#include "base/format/number_text.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/maths.h"
#include "base/text.h"

namespace tarnwick {

namespace {

// The defaults describe a whole number with at least one digit. Decimals between the two limits
// are written only as far as they are not trailing zeros.
struct Layout {
    std::size_t minDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool setsThousandsApart = false;
};

double AsDouble(Number number) {
    return std::visit([](auto value) { return static_cast<double>(value); }, number);
}

/// The shortest text without an exponent.
std::string PlainText(Number number) {
    // Room for any finite double: the longest fixed texts, those of the tiniest numbers, stay
    // under 330 characters. `FormatNumber` keeps NaN and infinity away from here.
    char text[400];
    const auto write = [&]<class T>(T value) {
        if constexpr (std::is_integral_v<T>) {
            return std::to_chars(text, std::end(text), value).ptr;
        } else {
            return std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr;
        }
    };
    return {text, std::visit(write, number)};
}

/// The digits of `magnitude` times ten to the power of `decimals`, rounded.
std::string ScaledDigits(std::string_view magnitude, std::size_t decimals) {
    const std::size_t point = std::min(magnitude.find('.'), magnitude.size());
    // The extra zero in front takes a last carry, so 9.99 with one decimal becomes "0999", then
    // "100", which is 10.0.
    std::string digits = "0" + ReplaceAll(magnitude, ".", "");
    // Cuts or pads to one digit more than wanted, and that digit decides the rounding. For 1.005
    // with two decimals, "01005" loses its 5 and carries into "0101".
    digits.resize(1 + point + decimals + 1, '0');
    bool carries = digits.back() >= '5';
    digits.pop_back();
    // Ends at the latest on the leading zero, which cannot be a 9.
    for (auto digit = digits.rbegin(); carries; ++digit) {
        carries = *digit == '9';
        *digit = carries ? '0' : *digit + 1;
    }
    return digits;
}

std::string LayOut(Number number, const Layout& layout) {
    const std::string plain = PlainText(number);
    const bool isNegative = plain.starts_with('-');
    const std::string digits = ScaledDigits(plain.substr(isNegative), layout.maxDecimals);

    std::string whole = digits.substr(0, digits.size() - layout.maxDecimals);
    std::string fraction = digits.substr(whole.size());
    // Drops the zeros in front, then pads again. When all digits are zeros, `npos` clears the
    // text, so 0.5 under ".0" has nothing before the point.
    whole = fmt::format("{:0>{}}", whole.erase(0, whole.find_first_not_of('0')), layout.minDigits);
    while (fraction.size() > layout.minDecimals && fraction.back() == '0') fraction.pop_back();
    // Goes from right to left, so that a comma does not shift the places still to come. The index
    // is signed because it falls below 0 for short numbers.
    for (int at = std::ssize(whole) - 3; layout.setsThousandsApart && at > 0; at -= 3) {
        whole.insert(at, ",");
    }
    // Judged after rounding: -0.001 with two decimals is "0.00", without a minus.
    const bool showsSign = isNegative && digits.find_first_not_of('0') != digits.npos;
    return (showsSign ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

[[noreturn]] void FailPattern(std::string_view pattern) {
    throw Error("\"{}\" is not a number format", pattern);
}

Layout ReadPicture(std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point this is empty. A second point would land in here and be refused below.
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    if (whole.find_first_not_of("0#,") != whole.npos ||
        fraction.find_first_not_of("0#") != fraction.npos) {
        FailPattern(picture);
    }
    // "#,##0.0#" gives at least 1 digit, 1 to 2 decimals, and commas. The last "0" after the point
    // sets the least number of decimals; with none, `npos` + 1 is 0.
    return {.minDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = fraction.rfind('0') + 1,
            .maxDecimals = fraction.size(),
            .setsThousandsApart = whole.find(',') != whole.npos};
}

/// Scripts have one kind of number, so a floating-point one counts when it has no fraction.
std::int64_t AsWhole(Number number) {
    // Returned directly, since a double cannot hold every integer beyond 2^53.
    if (const auto* whole = std::get_if<std::int64_t>(&number)) return *whole;
    const auto whole = TruncateToInt<std::int64_t>(AsDouble(number));
    if (whole != AsDouble(number)) throw Error("{} is not a whole number", ShortestText(number));
    return whole;
}

} // namespace

std::string ShortestText(Number number) {
    const double value = AsDouble(number);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Also catches negative zero, which would otherwise keep its sign.
    if (value == 0) return "0";
    return std::visit([](auto exact) { return fmt::format("{}", exact); }, number);
}

std::string FormatNumber(Number number, std::string_view pattern) {
    // NaN and infinity ignore the pattern, even a faulty one.
    if (pattern.empty() || !std::isfinite(AsDouble(number))) return ShortestText(number);
    if (pattern.find_first_of("0#.") == 0) return LayOut(number, ReadPicture(pattern));

    // The number after the letter, or `usual` when the letter stands alone. Its type allows at
    // most 255.
    const auto count = [&](std::uint8_t usual) -> std::size_t {
        const auto given =
            pattern.size() > 1 ? ParseNumber<std::uint8_t>(pattern.substr(1)) : usual;
        if (!given) FailPattern(pattern);
        return *given;
    };
    switch (pattern[0]) {
        case 'F':
        case 'f': return LayOut(number, {1, count(2), count(2)});
        case 'N':
        case 'n': return LayOut(number, {1, count(2), count(2), true});
        case 'D':
        // "D0" still writes one digit, so that zero does not vanish.
        case 'd': return LayOut(AsWhole(number), {std::max<std::size_t>(count(1), 1)});
        // A negative number shows its 64-bit two's complement: -1 is sixteen "F".
        case 'X': return fmt::format("{:0{}X}", std::uint64_t(AsWhole(number)), count(1));
        case 'x': return fmt::format("{:0{}x}", std::uint64_t(AsWhole(number)), count(1));
        default: FailPattern(pattern);
    }
}

} // namespace tarnwick
