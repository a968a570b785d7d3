#include "client/resources/language/language_text.h"

#include "base/error.h"
#include "base/format/positional.h"
#include "client/resources/language/language_manager.h"

namespace tarnwick::LuaUtils {

namespace {

FormatArgument ToArgument(const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value.Stored())) return *whole;
    if (value.IsNumber()) return value.AsDouble();
    return value.ToText();
}

} // namespace

std::string GetLanguage(std::string_view id, bool enableDeubg) {
    const std::string key = id.ends_with('\a') ? ReplaceAll(id, "\a", "") : std::string(id);
    return key.empty() ? "" : LanguageManager::Instance().GetLanguage(key, enableDeubg);
}

std::string Format(std::string_view id, const Args& values) {
    std::vector<FormatArgument> arguments;
    for (const Value& value : values) arguments.push_back(ToArgument(value));
    try {
        const std::string text = FormatPositional(GetLanguage(id, false), arguments);
        return LanguageManager::Instance().GetDebugLan(text, id, true);
    } catch (const Error&) {
        return "[FF0000]Format error :" + GetLanguage(id, true) + "[-]";
    }
}

} // namespace tarnwick::LuaUtils
