#pragma once

#include <string_view>

namespace tarnwick {

struct BuiltinLanguage {
    std::string_view name; ///< Also the id of its bundle, and of the text in that.
    std::string_view code;
    std::string_view faqCode;
};

/// The languages of the built-in texts. The first stands in for any other.
inline constexpr BuiltinLanguage builtinLanguages[] = {
    {"Chinese (Simplified)", "zh", "zh-CN"},
    {"English", "en", "en-US"},
    {"DE", "de", "de-DE"},
    {"FR", "fr", "fr-FR"},
    {"RE", "ru", "ru-RU"},
    {"ES", "es", "es-ES"},
};

/// One of the few texts that the update dialogs need before any content has loaded. `language` is
/// an element of `builtinLanguages`. Throws for any other id.
std::string_view GetSystemText(std::string_view id, const BuiltinLanguage& language);

} // namespace tarnwick
