/*
 * Checks the text, number and date helpers, mainly as scripts reach them: Expect evaluates a
 * GameUtils call in Lua and compares the value that comes back. Texts opens the scripts first,
 * since Eval needs them. ShareUtils is called directly, without a fixture.
 */
#include "client/core/database_manager.h"
#include "client/core/text/bytes.h"
#include "client/core/text/dates.h"
#include "client/core/text/text_checks.h"
#include "client/core/utils/share_utils.h"
#include "client/resources/language/language_manager.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;

struct Texts : ClientFixture {
    /// Each call is a member of `GameUtils`, made from a script.
    void Expect(std::initializer_list<std::pair<std::string, Value>> cases) {
        for (const auto& [call, result] : cases)
            EXPECT_EQ(Eval("GameUtils." + call), result) << call;
    }

    Texts() { OpenScripts(); }
};

TEST_F(Texts, Durations) {
    // The table has no id_minute, so GetTimeDHM(59) shows the bare key.
    AddBundle(
        "English",
        {{"English.txt",
          "id_hour\ah\nid_ago\aago\nDayNum\a{0}D\nHourNum\a{0}H\nMinuteNum\a{0}M\n"
          "alliance_members_online_time_minutes\a{0}m\nalliance_members_online_time_years\a{0}y"}});
    LoadNow({"English"});
    LanguageManager::Instance().SetLanguage("English");
    // Larger units are dropped where the format has no place for them: 3661 s is 61 minutes, and
    // GetTimeMS shows 01:01. GetTimeYDHM takes 5 s up to a minute, and 800 days down to 2 years.
    Expect({{"GetTimeHMS(35999)", "09:59:59"},
            {"GetTimeHMS(360000)", "100:00:00"},
            {"GetTimeMS(3661)", "01:01"},
            {"GetTimeHM(90060)", "01:01"},
            {"GetTimeDHMS(86399)", "23:59:59"},
            {"GetTimeDHMS(90061)", "1d 01:01:01"},
            {"GetTimeD(863999)", "09"},
            {"GetTimeYDHM(5)", "1m"},
            {"GetTimeYDHM(86400 * 800)", "2y"},
            {"GetTimeDHM(7300)", "2 h ago"},
            {"GetTimeDHM(59)", "0 id_minute ago"},
            {"GetTimeWDHM(90060)", "01D01H01M"}});
}

TEST_F(Texts, Numbers) {
    // Shortened numbers are cut, not rounded: 999999 stays 999.9k. GetCompareValue writes its
    // second number in the unit that the first one calls for, so 200 beside 5000 becomes 0.2k.
    Expect({{"GetKMNum(999)", "999"},
            {"GetKMNum(1000)", "1.0k"},
            {"GetKMNum(999999)", "999.9k"},
            {"GetKMNum(1250000)", "1.2M"},
            {"GetKMNum(536900000)", "536.9M"},
            {"GetKMNum(3e9)", "3.0B"},
            {"GetCompareValue(5000, 200)", "0.2k"},
            {"GetCompareValue(900, 200)", "200"},
            {"GetMoneyNum(1234567)", "1,234,567"},
            {"GetMoneyNum(-123456)", "-123,456"},
            {"StringToColor('FF0000').r", 1},
            {"StringToColor('').a", 0},
            {"StrBuilder:Append(1):Append('a'):ToString()", "1a"}});
    ExpectErrors({{"GameUtils.GetLong('1x')", "not an integer"},
                  {"GameUtils.StringToColor('red')", "not a hexadecimal"}});
    ExpectTrue({"MathUtils.Time2Diamond(10, 5) == 0", "MathUtils.CheckUpLackRes2(1, {}, 'x')"});
}

TEST_F(Texts, WhatPlayersEnter) {
    // GetStrByte counts two for 城 and for é, so the sum is 2 + 1 + 2 = 5, not UTF-8's 6. Replace
    // works on its own result when that shrinks ('aaaa' to 'aa' to 'a'), but after a longer
    // replacement it does not search again: 'bbaab' still holds 'ab'.
    Expect({{"GetStrLength('城a😀')", 4},
            {"GetStrLength(nil)", 0},
            {"GetStrByte('城aé')", 5},
            {"GetStringIndex('a城', 1)", "城"},
            {"GetStringIndex('a', 1)", std::string(1, '\0')},
            {"HasChinese('да')", false},
            {"IsLegal('a。')", false},
            {"IsLegal('城 a')", true},
            {"IsLegalEn('')", false},
            {"IsLegalEnNum('a 1')", false},
            {"IsLegalEnNumSpace('a 1')", true},
            {"IsLegalSpace(' 　')", false},
            {"Replace('aaaa', 'aa', 'a')", "a"},
            {"Replace('aa', 'a', 'aa')", "aaaa"},
            {"Replace('ab', '', 'x')", "ab"},
            {"Replace('abb', 'ab', 'bbaa')", "bbaab"}});
    EXPECT_TRUE(GameUtils::IsIP("255.0.010.9"));
    for (const char* text : {"256.0.0.1", "1.2.3", "1.2.3.", "+1.2.3.4"})
        EXPECT_FALSE(GameUtils::IsIP(text)) << text;
    EXPECT_TRUE(GameUtils::GetHashCode("abc").starts_with("A9-99-3E-36"));
}

TEST_F(Texts, DaysAreCountedByTheCalendar) {
    // Measuring from the epoch in local time gives the timestamp of midnight in the machine's own
    // zone.
    const auto midnight =
        TruncateToInt(DateTime(2024, 3, 15).SecondsSince(GameUtils::GetLocalTime(0)));
    DatabaseManager::Instance().SetSysTime(midnight + 3600);
    // The calendar day decides, not the distance: now is 01:00, and one second before midnight
    // already counts as yesterday.
    EXPECT_EQ(GameUtils::DayDifferenceBetweenLocalNow(midnight + 1), 0);
    EXPECT_EQ(GameUtils::DayDifferenceBetweenLocalNow(midnight - 1), 1);
    EXPECT_EQ(GameUtils::TimeDifferenceBetweenLocalNow(midnight), 3600);
    EXPECT_EQ(GameUtils::GetLocalWeek(midnight), 5);
    // The day turns at 16:00 UTC here, so one second can cross it while almost 16 hours do not.
    EXPECT_TRUE(GameUtils::CheckIsNextDayHaveParam(16 * 3600 - 1, 16 * 3600));
    EXPECT_FALSE(GameUtils::CheckIsNextDayHaveParam(0, 16 * 3600 - 1));
}

TEST(ShareUtils, SplitsListsAndGrids) {
    std::vector<int> list;
    ShareUtils::String2Ints("1,2,,3", ",", list);
    // Results are appended and empty parts add nothing, so the list is unchanged by this call.
    ShareUtils::String2Ints("", ",", list);
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
    std::vector<std::vector<int>> grid;
    // The first separator splits numbers, the second rows. The last row, with a single number, is
    // left out.
    ShareUtils::String2Ints("1,2;3,4;5", ",;", grid);
    EXPECT_THAT(grid, ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4)));
    EXPECT_THAT([&] { ShareUtils::String2Ints("1,x", ",", list); }, ThrowsWith("\"x\""));
}

} // namespace

} // namespace tarnwick
