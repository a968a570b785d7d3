#pragma once

#include <string>

#include "base/single.h"
#include "base/text.h"
#include "client/resources/language/system_texts.h"

namespace tarnwick {

/// Every text that the player reads, by its id.
class LanguageManager : public Single<LanguageManager> {
public:
    static constexpr std::string_view CN = builtinLanguages[0].name;
    static constexpr std::string_view EN = builtinLanguages[1].name;
    static constexpr std::string_view DE = builtinLanguages[2].name;
    static constexpr std::string_view FR = builtinLanguages[3].name;
    static constexpr std::string_view RE = builtinLanguages[4].name;
    static constexpr std::string_view ES = builtinLanguages[5].name;

    LanguageManager();

    /// Every run starts in English. The scripts change to the player's choice.
    void Init() { language = EN; }

    /// The language's bundle must be loaded. The publisher's SDK, when it runs, is told too.
    void SetLanguage(std::string name);

    /// Stores the choice, and adds that language's table to the texts.
    void LoadLanguageConfig(const std::string& name);

    /// The id itself when there is no such text. See `GetDebugLan` for `enableDeubg`.
    std::string GetLanguage(std::string_view id, bool enableDeubg = false) const;

    /// With `enableDeubg` and `DebugKey` both on, puts a text in brackets and shows the id of an
    /// empty one in red, so that a tester sees what has not been translated.
    std::string GetDebugLan(std::string_view result, std::string_view id, bool enableDeubg) const;

    /// See `GetSystemText`.
    std::string GetSystemLanguage(std::string_view languageId);

    /// A text of the loading screen, from the built-in table. Logs a missing one, and gives its id.
    std::string GetPreLanguage(std::string_view id, std::string_view column) const;

    std::string_view GetCurLanguageCode() const { return BuiltinOr(EN).code; }
    std::string_view GetFaqLanguageCode() const { return BuiltinOr(EN).faqCode; }

    bool DebugKey = false;
    std::string language;
    std::string systemLanguage; ///< That of the built-in text that was asked for last.

private:
    struct PreLanguageConfig;

    const BuiltinLanguage& BuiltinOr(std::string_view fallback) const;
    void AddLine(std::string_view line, std::string_view name);

    StringMap<std::string> languageDic;
    StringMap<std::shared_ptr<const PreLanguageConfig>> preLangDic;
};

} // namespace tarnwick
