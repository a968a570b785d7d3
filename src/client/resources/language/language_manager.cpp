/*
 * Holds two sets of texts: the table of the current language, and the loading screen's table,
 * which the constructor reads once. SetLanguage empties the first, refills it line by line from
 * the language's asset and then tells the SDK. Until a table is loaded, GetLanguage can only hand
 * back ids. GetSystemLanguage uses neither set, as its texts are compiled in.
 */
#include "client/resources/language/language_manager.h"

#include "client/core/global.h"
#include "client/core/utils/log.h"
#include "client/platform/sdk/platform_manager.h"
#include "client/platform/sdk/platfrom_base.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/config/config_manager.h"
#include "engine/device/preferences.h"

namespace tarnwick {

namespace {

std::string MarkAsMissing(std::string_view id) {
    return fmt::format("[FF0000]*{}*[-]", id);
}

} // namespace

/// Its columns are "Keys", "Type", and one for each language.
struct LanguageManager::PreLanguageConfig final : ConfigBase {
    // Reads the key alone. A language column is read from the row when GetPreLanguage asks for it
    // by name.
    void ReadData() override { Keys = ReadString("Keys"); }

    std::string Keys;
};

LanguageManager::LanguageManager() {
    const auto rows = ConfigManager::CreatePreInstance(ResourceManager::GetPreConfigText)
                          .GetConfig<PreLanguageConfig>("Text/translate_loading");
    if (!rows) return;
    // Each pointer leads to one row but shares ownership of the whole table, which keeps the rows
    // alive after the constructor. A repeated key keeps its first row.
    for (const PreLanguageConfig& row : *rows) preLangDic.try_emplace(row.Keys, rows, &row);
}

void LanguageManager::SetLanguage(std::string name) {
    language = std::move(name);
    // AddLine never replaces a text, so without this the old language would win for every id that
    // both tables have.
    languageDic.clear();
    LoadLanguageConfig(language);
    const Ref<PlatfromBase>& platform = PlatformManager::platfrom();
    if (Global::Instance().isUseSdk && platform) platform->SetLanaguage(language);
}

void LanguageManager::LoadLanguageConfig(const std::string& name) {
    // Stored before the table is looked for, so the choice is kept even if the asset turns out not
    // to be loaded.
    Preferences::Instance().SetString("Language", name);
    const Ref<TextAsset> table = ResourceManager::Instance().GetAsset<TextAsset>(name, name);
    if (!table) return GameUtils::LogError(fmt::format("the language \"{}\" is not loaded", name));
    for (std::string_view line : SplitLines(WithoutByteOrderMark(table->Text())))
        AddLine(line, name);
}

void LanguageManager::AddLine(std::string_view line, std::string_view name) {
    const std::vector<std::string_view> cells = Split(line, '\a');
    const auto [entry, isNew] = languageDic.try_emplace(std::string(cells[0]));
    if (!isNew) {
        GameUtils::Log(line);
    } else if (cells.size() == 1) {
        GameUtils::LogError(fmt::format(
            "加载LanguageConfig{} 语言表发生异常!!!!!!!!!!!!!!   key:  {}", name, line));
    } else {
        // The first cell is the id, the second its text; cells after that are ignored. A backslash
        // followed by n becomes a real line end.
        entry->second = ReplaceAll(ReplaceAll(cells[1], "</br>", "\n"), "\\n", "\n");
    }
}

std::string LanguageManager::GetLanguage(std::string_view id, bool enableDeubg) const {
    const bool isMarked = enableDeubg && DebugKey;
    const auto found = languageDic.find(id);
    if (found == languageDic.end()) return isMarked ? MarkAsMissing(id) : std::string(id);
    return isMarked ? "[" + found->second + "]" : found->second;
}

std::string LanguageManager::GetDebugLan(std::string_view result, std::string_view id,
                                         bool enableDeubg) const {
    if (!enableDeubg || !DebugKey) return std::string(result);
    return result.empty() ? MarkAsMissing(id) : fmt::format("[{}]", result);
}

std::string LanguageManager::GetSystemLanguage(std::string_view languageId) {
    // An unlisted language gets Chinese here, whereas the language codes fall back to English.
    const BuiltinLanguage& chosen = BuiltinOr(CN);
    systemLanguage = chosen.name;
    return std::string(GetSystemText(languageId, chosen));
}

std::string LanguageManager::GetPreLanguage(std::string_view id, std::string_view column) const {
    const auto found = preLangDic.find(id);
    if (found != preLangDic.end()) return found->second->ReadString(column);
    GameUtils::LogError(fmt::format("pre language error dont exist id{}", id));
    return std::string(id);
}

const BuiltinLanguage& LanguageManager::BuiltinOr(std::string_view fallback) const {
    const auto* found = std::ranges::find(builtinLanguages, language, &BuiltinLanguage::name);
    if (found != std::end(builtinLanguages)) return *found;
    // Dereferenced without a test, so the fallback must be a name in builtinLanguages, as CN and
    // EN are.
    return *std::ranges::find(builtinLanguages, fallback, &BuiltinLanguage::name);
}

} // namespace tarnwick
