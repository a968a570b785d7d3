#pragma once

#include <string>
#include <vector>

namespace tarnwick::GameUtils {

// For names, chat and other text that players enter. A character is a UTF-16 unit.

int GetStrLength(std::string_view text);
int GetStrByteLength(std::string_view text);
inline int GetStrLength1(std::string_view text) {
    return GetStrByteLength(text);
}

/// A width: 2 for each Chinese character, and its UTF-8 bytes for any other.
int GetStrByte(std::string_view text);

/// The character at `index`, or the character 0 when there is none.
std::string GetStringIndex(std::string_view text, int index);

bool HasChinese(std::string_view text);

/// Free of the punctuation that names must not have.
bool IsLegal(std::string_view text);

// Made only of English letters, digits and white space, as far as each is named; never empty.
bool IsLegalEn(std::string_view text);
bool IsLegalEnNum(std::string_view text);
bool IsLegalEnNumSpace(std::string_view text);

/// More than white space.
bool IsLegalSpace(std::string_view text);

/// A dotted IPv4 address.
bool IsIP(std::string_view text);

/// Replaces again and again until `oldValue` is gone: "aa" by "a" makes "aaaa" into "a". Where that
/// would never end it replaces once.
std::string Replace(std::string_view data, std::string_view oldValue, std::string_view newValue);

/// The pieces between the "_" of an object's name, less "(Clone)".
std::vector<std::string> GetRoleName(std::string_view name);

} // namespace tarnwick::GameUtils
