/*
 * Checks how text tables become records, language texts and forbidden words. Most tests load small
 * tables from a bundle and then ask the managers for results, so the table has to be in before the
 * first question. One test instead reads the shipped sample texts and looks for repeated ids.
 */
#include <set>

#include "base/files.h"
#include "base/text.h"
#include "client/core/global.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/config/game_records.h"
#include "client/resources/language/language_manager.h"
#include "client/resources/language/language_text.h"
#include "client/resources/language/word_filter_manager.h"
#include "support/base/build_paths.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Tables : ClientFixture {
    void LoadObjects(const std::string& id, const Files& files) {
        AddBundle(id, files, ResourceType::Object);
        LoadNow({id});
    }
};

TEST_F(Tables, AreKeyedAndCachedByTheirRecordsClass) {
    // The second line is passed over and so is the blank one. Of two columns with the same name
    // the later one wins, giving "2"; the extra cell has no column and is dropped; "b" has no
    // cells and gets empty text. The second "a" is reported and the first is kept.
    LoadObjects("Config", {{"TKGameConfig.txt",
                            "id|value|value\r\nskipped\r\na|1|2|extra\r\n\r\nb\r\na|9|9\r\n"},
                           {"Other.txt", "id\n-\nz"}});
    ConfigManager tables(
        [](const std::string& name) { return ResourceManager::Instance().GetConfigText(name); });
    EXPECT_EQ(tables.GetRecord<TKGameConfig>("a")->value, "2");
    EXPECT_EQ(tables.GetRecord<TKGameConfig>("b")->value, "");
    EXPECT_THAT(TakeErrors(), ElementsAre("TKGameConfig id repeated,id=a"));
    // The cache goes by record class, so asking for "Other" still returns the two records already
    // read. Passing true reads the named table, which has one record after its skipped line.
    EXPECT_EQ(tables.GetConfigMap<TKGameConfig>("Other")->size(), 2u);
    EXPECT_EQ(tables.GetConfigMap<TKGameConfig>("Other", true)->size(), 1u);
    EXPECT_FALSE(tables.GetConfig<TKItemConfig>());

    Global::Instance().isUseSdk = true;
    // A loose file of the same name in the data folder must not replace the text from the bundle.
    WriteFile("data/Other.txt", "tried");
    EXPECT_EQ(ResourceManager::Instance().GetConfigText("Other")->front(), "id");
}

TEST_F(Tables, ScriptsBuildRecordsFromCells) {
    OpenScripts();
    // The requirement with value 0 is dropped, which leaves number 5 as the sole entry. The
    // benefit "2.5" is not a whole number and reads as 0, while "3" reads as 3.
    RunLua(R"(
        farm = TKBuildingConfig.New()
        farm:Init({ "id", "destroyed", "unique", "req_type_1", "req_value_1", "req_id_5", "req_value_5", "benefit_value_1", "benefit_value_2" },
                  { "farm1", "true", "1", "walls", "0", "axe", "3", "2.5", "3" }))");
    ExpectTrue({"farm.id == 'farm1' and farm.unique and not farm.canBeDestroyed",
                "#farm.limitArray == 1",
                "farm.limitArray[1].limitType == 4 and farm.limitArray[1].limitConditionNum == 3",
                "farm.benefitValues[1] == 0 and farm.benefitValues[2] == 3",
                "farm:ReadDataByKey('none') == ''"});
}

TEST_F(Tables, LanguageTextsAndTheirDebugMarks) {
    // BEL separates the key from its text, and a further field is ignored. Both "</br>" and a
    // written-out backslash and n become line breaks. The first "a" wins, and "bare" is reported
    // because it has no BEL.
    LoadObjects("RE",
                {{"RE.txt", "a\aone</br>two\\nthree\aignored\na\asecond\nbare\nn\a{0} of {1}"}});
    LanguageManager& texts = LanguageManager::Instance();
    texts.SetLanguage("RE");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("key:  bare")));
    EXPECT_EQ(LuaUtils::GetLanguage("a\a", true), "one\ntwo\nthree");
    EXPECT_EQ(texts.GetLanguage("missing"), "missing");
    EXPECT_EQ(LuaUtils::Format("n", {1, "two"}), "1 of two");
    // With too few arguments the unfilled pattern is shown, wrapped in red error marks.
    EXPECT_EQ(LuaUtils::Format("n", {1}), "[FF0000]Format error :{0} of {1}[-]");
    // A direct text is neither looked up nor freed of its BEL.
    EXPECT_EQ(LuaUtils::FormatDirect("n", {}), "n");
    EXPECT_EQ(LuaUtils::FormatDirect("a\a", {}), "a\a");
    EXPECT_EQ(LuaUtils::FormatDirect("{1} after {0}", {1, "two"}), "two after 1");
    EXPECT_EQ(texts.GetSystemLanguage("Setting"), "Настройки");
    EXPECT_EQ(texts.GetFaqLanguageCode(), "ru-RU");

    texts.DebugKey = true;
    // A known key with empty text shows as bare brackets, while an unknown key is marked in red
    // with stars.
    EXPECT_EQ(texts.GetLanguage("bare", true), "[]");
    EXPECT_EQ(texts.GetLanguage("missing", true), "[FF0000]*missing*[-]");
    texts.language = "English";
    EXPECT_EQ(texts.GetSystemLanguage("Setting"), "Settings");
    // For a language it does not know, the built-in text falls back to Chinese but the language
    // code to "en".
    texts.language = "Elvish";
    EXPECT_EQ(texts.GetSystemLanguage("Setting"), "设置");
    EXPECT_EQ(texts.GetCurLanguageCode(), "en");
}

TEST(SampleTexts, GiveEachIdOneLine) {
    // Only the first line of an id is shown, and each start logs the others.
    for (const std::string language : {"English", "Chinese (Simplified)"}) {
        const std::string table =
            ReadWholeFile(BuildPaths::Content() / "bundles" / language / (language + ".txt"));
        std::set<std::string_view> ids;
        std::vector<std::string_view> repeated;
        for (const std::string_view line : SplitLines(table)) {
            // Without a BEL, find() gives npos and the whole line counts as the id. The views
            // point into "table", which outlives both containers.
            const std::string_view id = line.substr(0, line.find('\a'));
            if (!ids.insert(id).second) repeated.push_back(id);
        }
        // Keeps an empty or misread table from passing simply because it has no repeats.
        EXPECT_GT(ids.size(), 10u) << language;
        EXPECT_THAT(repeated, IsEmpty()) << language;
    }
}

TEST_F(Tables, WordFilterMatchesOnlyTheLongestWordOfAChain) {
    // "word" is the heading and "skipped" the passed-over second line, so the words are "ab",
    // "abc" and the Chinese one. "ab" begins the longer "abc" and does not count by itself, so
    // "xabx" is legal and "xabcx" is not. In "aabc" the search has to start again at the second
    // letter. Case matters, so "ABC" passes.
    LoadObjects("Config", {{"MaskWordConfig.txt", "word\nskipped\nab\nabc\n坏"}});
    const std::pair<const char*, bool> cases[] = {
        {"", true},    {"xabx", true},    {"xabcx", false}, {"aabc", false},
        {"ABC", true}, {"skipped", true}, {"很坏", false}};
    for (const auto& [text, isLegal] : cases)
        EXPECT_EQ(WordFilterManager::Instance().IsLegal(text), isLegal) << text;
}

} // namespace

} // namespace tarnwick
