/*
 * Parses delimited text into lists and grids of strings or integers, and passes logging and file
 * calls on. The overloads of `String2Array` and `String2Ints` differ only in the shape of the list
 * given, which picks `ParseList` or `ParseGrid`. A piece that is no integer throws.
 */
#include "client/core/utils/share_utils.h"

#include "base/log.h"
#include "base/text.h"
#include "client/resources/files/file_utils.h"

namespace tarnwick::ShareUtils {

namespace {

template <class T>
T ParsePiece(std::string_view piece) {
    if constexpr (std::is_same_v<T, std::string>) {
        return T(piece);
    } else {
        if (const auto number = ParseNumber<T>(piece)) return *number;
        throw Error("\"{}\" is not an integer", piece);
    }
}

template <class T>
std::vector<T> ParseList(std::string_view text, std::string_view separators) {
    std::vector<T> list;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // Empty pieces are skipped, so "1,,2" gives two numbers.
        if (!piece.empty()) list.push_back(ParsePiece<T>(piece));
        // The extra 1 is the separator. The last piece has none after it, hence the limit.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return list;
}

template <class T>
std::vector<std::vector<T>> ParseGrid(std::string_view text, std::string_view separators) {
    // The first separator divides cells and the second rows; `at` throws when there is no second.
    // The first row alone sets the width.
    const auto columns =
        std::ssize(Split(text.substr(0, text.find(separators.at(1))), separators[0]));
    // This splits at both separators alike, so the rows are lost and are rebuilt below by
    // counting.
    const std::vector<T> cells = ParseList<T>(text, separators);
    std::vector<std::vector<T>> grid;
    // With ",;" the text "1,2;3,4;5" has two columns: it gives {1, 2} and {3, 4}, and the 5 is
    // dropped for want of a full row.
    for (auto row = cells.begin(); cells.end() - row >= columns; row += columns) {
        grid.emplace_back(row, row + columns);
    }
    return grid;
}

} // namespace

void Log(std::string_view message) {
    Log::Info(message);
}

void LogError(std::string_view message) {
    Log::Error(message);
}

void String2Array(std::string_view text, std::string_view separators,
                  std::vector<std::string>& list) {
    // An empty text leaves `list` as it was, and so does a parse that throws, since the assignment
    // comes last.
    if (!text.empty()) list = ParseList<std::string>(text, separators);
}

void String2Ints(std::string_view text, std::string_view separators, std::vector<int>& list) {
    if (!text.empty()) list = ParseList<int>(text, separators);
}

void String2Array(std::string_view text, std::string_view separators,
                  std::vector<std::vector<std::string>>& list) {
    if (!text.empty()) list = ParseGrid<std::string>(text, separators);
}

void String2Ints(std::string_view text, std::string_view separators,
                 std::vector<std::vector<int>>& list) {
    if (!text.empty()) list = ParseGrid<int>(text, separators);
}

void CheckDirectory(const std::string& path) {
    FileUtils::CheckDirectory(path);
}

bool detail::WriteFile(const std::string& path, std::string_view bytes) {
    return FileUtils::WriteFile(path, bytes);
}

} // namespace tarnwick::ShareUtils
