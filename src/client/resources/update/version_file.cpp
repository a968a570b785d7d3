/*
 * Turns a JSON object into a list of key and text pairs and back, and reads numbers out of dotted
 * version texts. CheckVersionManager compares the device's file with the server's through these.
 */
#include "client/resources/update/version_file.h"

#include "base/json.h"
#include "base/text.h"
#include "fmt/core.h"

namespace tarnwick {

std::optional<VersionFile> VersionFile::Parse(std::string_view text) {
    const std::optional<JsonValue> json = JsonValue::TryParseObject(text, "Version.txt");
    if (!json) return std::nullopt;
    // The members are unique already, and a server may send many of its own.
    std::vector<std::pair<std::string, JsonValue>> members = json->Members();
    VersionFile file;
    file.values.reserve(members.size());
    for (auto& [key, value] : members) file.values.emplace_back(std::move(key), value.ToText());
    return file;
}

std::string VersionFile::Get(std::string_view key) const {
    for (const auto& [name, value] : values) {
        if (name == key) return value;
    }
    return "";
}

void VersionFile::Set(const std::string& key, std::string value) {
    // The old pair is removed first, since Get gives the first match and would otherwise go on
    // returning the old value. A changed key moves to the end of the list.
    std::erase_if(values, [&](const auto& entry) { return entry.first == key; });
    values.emplace_back(key, std::move(value));
}

int VersionFile::RollbackMarker() const {
    return ParseNumber<int>(Get("versionRollbackMarker")).value_or(0);
}

std::string VersionFile::ToJson() const {
    return MakeJsonObject(values);
}

std::optional<std::vector<int>> ParseVersion(std::string_view text, std::size_t count) {
    std::vector<int> numbers;
    for (std::string_view piece : Split(text, '.')) {
        const std::optional<int> number = ParseNumber<int>(piece);
        if (!number) break;
        numbers.push_back(*number);
        // Returns as soon as there are enough numbers, so the rest is not looked at: "1.10.x"
        // gives 1 and 10 for a count of 2, but nothing for 3. A text with too few numbers gives
        // nothing either.
        if (numbers.size() == count) return numbers;
    }
    return std::nullopt;
}

std::string FirstResVersion(std::string_view version) {
    std::vector<std::string_view> pieces = Split(version, '.');
    // Cuts or pads to two pieces: "2" becomes "2.0.1". The pieces are not checked for being
    // numbers.
    pieces.resize(2, "0");
    return fmt::format("{}.{}.1", pieces[0], pieces[1]);
}

} // namespace tarnwick
