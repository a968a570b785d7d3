#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "base/json.h"

namespace tarnwick {

// For the small JSON files in which authors tell the packer what they want.

JsonValue ReadJsonFile(const std::filesystem::path& file);

/// An empty object when the file does not exist.
JsonValue ReadOptionalJsonFile(const std::filesystem::path& file);

/// Throws for any other key, since a misspelt one would be passed over in silence.
void AllowOnlyKeys(const JsonValue& object, std::initializer_list<std::string_view> keys);

/// Where the string `value` stands among `names`. Throws when it does not.
std::size_t ReadChoice(const JsonValue& value, std::initializer_list<std::string_view> names);

double ReadNumber(const JsonValue& value, double min, double max);

} // namespace tarnwick
