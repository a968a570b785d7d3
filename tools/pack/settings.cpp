/*
 * Reads JSON settings and checks single values against what the caller allows. A mismatch goes to
 * JsonValue::Fail on the value concerned, with the accepted keys, names or range in the message.
 */
#include "pack/settings.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/files.h"

namespace tarnwick {

JsonValue ReadJsonFile(const std::filesystem::path& file) {
    return JsonValue::Parse(ReadWholeFile(file), file);
}

JsonValue ReadOptionalJsonFile(const std::filesystem::path& file) {
    return exists(file) ? ReadJsonFile(file) : JsonValue::Parse("{}", file);
}

void AllowOnlyKeys(const JsonValue& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            value.Fail(fmt::format("the keys here are {}", fmt::join(keys, ", ")));
        }
    }
}

std::size_t ReadChoice(const JsonValue& value, std::initializer_list<std::string_view> names) {
    // An initializer_list's iterators are plain pointers, so the difference below is the index:
    // "b" among {"a", "b", "c"} gives 1. Reordering the names at a call changes what it gets back.
    const auto* name = std::ranges::find(names, value.AsString());
    if (name == names.end()) value.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return name - names.begin();
}

double ReadNumber(const JsonValue& value, double min, double max) {
    const double number = value.AsNumber();
    // Both bounds are allowed: from 0 to 1, the number 1 passes and 1.5 fails.
    if (number < min || number > max) {
        value.Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return number;
}

} // namespace tarnwick
