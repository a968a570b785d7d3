/*
 * Searches and cuts text byte by byte, without regard to locale. The functions that return views
 * copy no characters, so their results last only as long as the caller's text.
 */
#include "base/text.h"

#include <algorithm>

namespace tarnwick {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    // In text that is all white space nothing is found, and min turns npos into the full length.
    // In the next line npos + 1 then wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Runs one step past the last character, so that a last line without a line break is stored
    // too. In "a\r\nb" the empty stretch between CR and LF is dropped.
    for (std::size_t end = 0; end <= text.size(); ++end) {
        if (end < text.size() && text[end] != '\r' && text[end] != '\n') continue;
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        // The search goes on after the match and never enters the inserted text: "a" to "aa" turns
        // "aba" into "aabaa".
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

} // namespace tarnwick
