#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

/// "Version.txt", as the package and the content server have it.
class VersionFile {
public:
    /// Nothing for a text that is not a JSON object.
    static std::optional<VersionFile> Parse(std::string_view text);

    /// A value as text; "" when it is missing. Keys are searched one by one, since a file is asked
    /// for a handful of them.
    std::string Get(std::string_view key) const;
    void Set(const std::string& key, std::string value);

    /// The server raises it when downloaded content must be thrown away. 0 unless it is a number.
    int RollbackMarker() const;

    std::string ToJson() const;

private:
    std::vector<std::pair<std::string, std::string>> values;
};

/// The first `count` of the numbers in a text such as "1.10.3". Nothing when they are not numbers.
std::optional<std::vector<int>> ParseVersion(std::string_view text, std::size_t count);

/// The first resource version of an application's version: "1.10.1" for "1.10.3".
std::string FirstResVersion(std::string_view version);

} // namespace tarnwick
