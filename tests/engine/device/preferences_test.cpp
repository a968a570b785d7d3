/*
 * Checks that Preferences stores each change at once and copes with a file that it cannot read or
 * write. The tests write through one object and construct another, which reads the file afresh, so
 * that they see what is stored and not what the first one remembers.
 */
#include "engine/device/preferences.h"

#include "base/files.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {

using namespace testing;
using PreferencesTest = EngineFixture;

TEST_F(PreferencesTest, EachChangeIsInTheFileAtOnce) {
    Preferences& running = Preferences::Instance();
    running.SetString("Music", "replaced");
    // A key has one value of one type: the number takes the place of the string.
    running.SetInt("Music", -1);
    running.SetString("Account", "\"名\"\n");
    running.SetInt("Gone", 1);
    EXPECT_EQ(Preferences().GetInt("Gone"), 1);
    running.Delete("Gone");

    const Preferences stored;
    EXPECT_EQ(stored.GetInt("Music"), -1);
    EXPECT_EQ(stored.GetString("Account"), "\"名\"\n");
    // Asking for a string as a number gives the fallback, 7.
    EXPECT_EQ(stored.GetInt("Account", 7), 7);
    EXPECT_FALSE(stored.Has("Gone"));
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndNoneIsLost) {
    // An object cut short, a list in place of an object, and a number beyond 32 bits, which costs
    // the good "a" beside it too. The suffix counts up, so an earlier damaged file is not
    // overwritten.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"a\": 1", ".damaged"},
        {"[]", ".damaged2"},
        {"{\"a\": 1, \"b\": 5000000000}", ".damaged3"}};
    for (auto [text, suffix] : cases) {
        const std::string file = WriteFile("data/preferences.json", text);
        Preferences preferences;
        EXPECT_FALSE(preferences.Has("a"));
        preferences.SetInt("new", 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith(file), HasSubstr("is set aside"))));
        EXPECT_EQ(ReadWholeFile(file + suffix), text);
    }
}

TEST_F(PreferencesTest, UnwritableFolderIsLoggedAndTheValueHolds) {
    remove_all(folder / "data");
    // A plain file where the folder belongs makes every write below it fail.
    const auto obstacle = WriteFile("data", "not a folder");
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt("Sound", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
    EXPECT_EQ(preferences.GetInt("Sound"), 1);

    remove(obstacle);
    // The value is the one already in memory, yet it must be written, as the first attempt never
    // reached the file.
    preferences.SetInt("Sound", 1);
    EXPECT_EQ(Preferences().GetInt("Sound"), 1);
}

} // namespace tarnwick
