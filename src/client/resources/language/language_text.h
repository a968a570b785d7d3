#pragma once

#include <string>

#include "binding/runtime/value.h"

namespace tarnwick::LuaUtils {

/// As `LanguageManager::GetLanguage`, for an id that may end in the BEL of a table's line.
std::string GetLanguage(std::string_view id, bool enableDeubg);

/// The text with "{0}", "{1}" and so on filled in. One that cannot be filled in comes back as a red
/// error text.
std::string Format(std::string_view id, const Args& values);

/// As `Format`, for a text that is given as it stands and is not looked up.
std::string FormatDirect(std::string_view text, const Args& values);

} // namespace tarnwick::LuaUtils
