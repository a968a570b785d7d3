/*
 * Looks up texts by id and fills in their placeholders. Values become format arguments, the
 * positional formatter inserts them, and LanguageManager puts the debug marks on the finished
 * text.
 */
#include "client/resources/language/language_text.h"

#include <functional>

#include "base/error.h"
#include "base/format/positional.h"
#include "client/resources/language/language_manager.h"

namespace tarnwick::LuaUtils {

namespace {

FormatArgument ToArgument(const Value& value) {
    // Whole numbers are taken out first, so they never pass through a double, which cannot hold
    // every integer above 2^53 exactly.
    if (const auto* whole = std::get_if<std::int64_t>(&value.Stored())) return *whole;
    if (value.IsNumber()) return value.AsDouble();
    return value.ToText();
}

/// `id` names the text for the debug marks; `shown` is what the error text shows of it.
std::string Fill(std::string_view text, std::string_view id, const Args& values,
                 const std::function<std::string()>& shown) {
    std::vector<FormatArgument> arguments;
    for (const Value& value : values) arguments.push_back(ToArgument(value));
    try {
        return LanguageManager::Instance().GetDebugLan(FormatPositional(text, arguments), id, true);
    } catch (const Error&) {
        return "[FF0000]Format error :" + shown() + "[-]";
    }
}

} // namespace

std::string GetLanguage(std::string_view id, bool enableDeubg) {
    const std::string key = id.ends_with('\a') ? ReplaceAll(id, "\a", "") : std::string(id);
    return key.empty() ? "" : LanguageManager::Instance().GetLanguage(key, enableDeubg);
}

std::string Format(std::string_view id, const Args& values) {
    // The lookup is unmarked because Fill adds the marks; otherwise Gold could come back as
    // [[Gold]]. The marked lookup runs only when formatting fails.
    return Fill(GetLanguage(id, false), id, values, [&] { return GetLanguage(id, true); });
}

std::string FormatDirect(std::string_view text, const Args& values) {
    return Fill(text, text, values, [&] { return std::string(text); });
}

} // namespace tarnwick::LuaUtils
