/*
 * Measures, checks and edits text that comes in as UTF-8. Most checks convert it to UTF-16 first
 * and test unit by unit, so that a Chinese character counts as one. The editing functions work on
 * the bytes directly.
 */
#include "client/core/text/text_checks.h"

#include <algorithm>

#include "base/text.h"
#include "base/unicode.h"

namespace tarnwick::GameUtils {

namespace {

constexpr std::u16string_view forbiddenInNames = u"*&^%$#@!~.,。?/+=;'";

bool IsChinese(char16_t unit) {
    return unit >= 0x4E00 && unit <= 0x9FA5;
}

bool IsLetter(char16_t unit) {
    return (unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z');
}

bool IsDigit(char16_t unit) {
    return unit >= '0' && unit <= '9';
}

template <class Predicate>
bool IsMadeOf(std::string_view text, Predicate isAllowed) {
    // The test for emptiness is needed because `all_of` is true for an empty range.
    return !text.empty() && std::ranges::all_of(ToUtf16(text), isAllowed);
}

} // namespace

int GetStrLength(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

int GetStrByteLength(std::string_view text) {
    return static_cast<int>(text.size());
}

// Taking one from each three leaves two: "A" and one Chinese character are 4 bytes, less 1, so a
// width of 3.
int GetStrByte(std::string_view text) {
    // Each Chinese character takes three bytes.
    return GetStrByteLength(text) -
           static_cast<int>(std::ranges::count_if(ToUtf16(text), IsChinese));
}

std::string GetStringIndex(std::string_view text, int index) {
    const std::u16string units = ToUtf16(text);
    // The result is a string of length 1 that holds a zero, not an empty string.
    if (index < 0 || index >= std::ssize(units)) return std::string(1, '\0');
    return ToUtf8(units.substr(index, 1));
}

bool HasChinese(std::string_view text) {
    return std::ranges::any_of(ToUtf16(text), IsChinese);
}

bool IsLegal(std::string_view text) {
    // An empty text passes, unlike in the checks built on `IsMadeOf`.
    return ToUtf16(text).find_first_of(forbiddenInNames) == std::u16string::npos;
}

bool IsLegalEn(std::string_view text) {
    return IsMadeOf(text, IsLetter);
}

bool IsLegalEnNum(std::string_view text) {
    return IsMadeOf(text, [](char16_t unit) { return IsLetter(unit) || IsDigit(unit); });
}

bool IsLegalEnNumSpace(std::string_view text) {
    return IsMadeOf(
        text, [](char16_t unit) { return IsLetter(unit) || IsDigit(unit) || IsWhiteSpace(unit); });
}

bool IsLegalSpace(std::string_view text) {
    // An empty text counts as all white space here and gives false.
    return !std::ranges::all_of(ToUtf16(text), IsWhiteSpace);
}

bool IsIP(std::string_view text) {
    const std::vector<std::string_view> numbers = Split(text, '.');
    // The order matters: an empty optional compares as less than 255, so the digits must be
    // checked before the number is parsed. They also refuse the empty piece in "1..2.3". Leading
    // zeros pass, as in "001".
    return numbers.size() == 4 && std::ranges::all_of(numbers, [](std::string_view number) {
               return number.size() <= 3 && IsMadeOf(number, IsDigit) &&
                      ParseNumber<int>(number) <= 255;
           });
}

std::string Replace(std::string_view data, std::string_view oldValue, std::string_view newValue) {
    const std::string once = ReplaceAll(data, oldValue, newValue);
    // With "a" by "aa" each pass would leave a new match. An empty `oldValue` also ends here, as
    // it is found in any text.
    if (newValue.find(oldValue) != newValue.npos) return once;

    // Some pairs make new matches without end although neither holds the other: "ab" by "bbaa".
    const std::size_t maxPasses = 2 * data.size();
    const std::size_t maxSize = 16 * (once.size() + data.size());
    std::string text = once;
    for (std::size_t pass = 0; text.find(oldValue) != text.npos; ++pass) {
        // When either limit is passed, the result of the first pass is returned, not the
        // half-grown text. A shorter `newValue` stays within both, since each pass removes at
        // least one byte.
        if (pass > maxPasses || text.size() > maxSize) return once;
        text = ReplaceAll(text, oldValue, newValue);
    }
    return text;
}

std::vector<std::string> GetRoleName(std::string_view name) {
    const std::string bare = ReplaceAll(name, "(Clone)", "");
    // The pieces are views into `bare`, so they are copied into strings before it goes.
    const std::vector<std::string_view> pieces = Split(bare, '_');
    return {pieces.begin(), pieces.end()};
}

} // namespace tarnwick::GameUtils
