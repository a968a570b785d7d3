/*
 * Follows exceptions from scripts, worker threads and direct calls into the log file of the report
 * component, which holds one JSON record to a line. The tests write through the log or the
 * component, then read the file back with Lines and parse the records. They cover repeated errors,
 * the thread of origin, the shape of a record and the size limits of the file. The same condition
 * and trace are recorded once, so a test that wants another line must vary its text.
 */
#include <thread>

#include "base/json.h"
#include "base/text.h"
#include "client/core/global.h"
#include "client/platform/sdk/platform_manager.h"
#include "client/platform/sdk/platfrom_base.h"
#include "client/platform/services/log_report_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/scripting/script_calls.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct ExceptionLog : ClientFixture {
    ExceptionLog() { reports = looper->Owner().AddComponent<LogReportManager>(); }

    /// Each line without its ending, which must be "<br>" and CR LF.
    std::vector<std::string> Lines() {
        // A missing file reads as empty and gives no lines. Text after the last ending is kept as
        // a line of its own, so "a<br>", CR LF, "b" gives "a" and "b", and a lost ending shows in
        // the result.
        std::vector<std::string> lines;
        const std::string file = FileUtils::ReadFile(reports->exceptionPath);
        std::string_view text = file;
        for (std::size_t end; (end = text.find("<br>\r\n")) != std::string_view::npos;) {
            lines.emplace_back(text.substr(0, end));
            // Six characters: four of "<br>" and two of CR LF.
            text.remove_prefix(end + 6);
        }
        if (!text.empty()) lines.emplace_back(text);
        return lines;
    }

    Ref<LogReportManager> reports;
};

TEST_F(ExceptionLog, ARepeatedScriptErrorLeavesOneLineWithItsTraceback) {
    OpenScripts({{"LuaMain.lua", R"(
        local function Explode() error("the keep is on fire") end
        LuaMain = { Update = function() Explode() end })"}});
    LuaUtils::Init();
    // The script fails again on later updates during the half second, yet a single line may come
    // of it.
    Tick([] { LuaUtils::LuaUpdate(); });
    RunFor(0.5);
    TakeErrors();

    const std::vector<std::string> lines = Lines();
    ASSERT_THAT(lines, SizeIs(1));
    const JsonValue record = JsonValue::Parse(lines[0], "record");
    EXPECT_THAT(record.TextAt("condition"), HasSubstr("the keep is on fire"));
    EXPECT_THAT(record.TextAt("stackTrace"), HasSubstr("stack traceback:"));
    EXPECT_THAT(record.TextAt("stackTrace"), HasSubstr("in function 'Explode'"));
    // Without an SDK account the record begins with the game version. With one, the user id comes
    // first, as the next test shows.
    EXPECT_EQ(record.Members().front().first, "gameVersion");
    // An MD5 has 16 bytes, which make 32 hexadecimal digits.
    EXPECT_EQ(record.TextAt("md5").size(), 32u);
}

TEST_F(ExceptionLog, TheSdkAccountNamesTheUserWheneverItsComponentExists) {
    // The flag stays off on purpose: selecting a platform creates the component, and that alone is
    // enough for the user id to appear.
    ASSERT_FALSE(Global::Instance().isUseSdk);
    PlatformManager::Instance().SelectPlatfrom(PlatfromType::Pavoc);
    PlatformManager::platfrom()->account.userid = "u42";
    reports->HandleLog("c", "t", LogType::Exception);

    const std::vector<std::string> lines = Lines();
    ASSERT_THAT(lines, SizeIs(1));
    const JsonValue record = JsonValue::Parse(lines[0], "record");
    EXPECT_EQ(record.Members().front().first, "userId");
    EXPECT_EQ(record.TextAt("userId"), "u42");
}

TEST_F(ExceptionLog, OnlyThoseOfTheMainThreadAreRecorded) {
    const LogEntry exception{"the well is dry", "Well.Draw\n", LogType::Exception};
    // The join makes sure that the entry has been written before the frames run that hand it to
    // the main thread.
    std::thread([&] { Log::Write(exception); }).join();
    RunFor(0.1);
    EXPECT_THAT(TakeErrors(), ElementsAre("the well is dry")); // it did reach the main thread
    EXPECT_FALSE(FileUtils::Exists(reports->exceptionPath));

    // The worker's exception left nothing behind that would keep the same one out now.
    Log::Write(exception);
    TakeErrors();
    EXPECT_THAT(Lines(), SizeIs(1));
}

TEST_F(ExceptionLog, TheTraceIsCutToTwentyLinesAndPairsBecomeMembers) {
    std::string longTrace;
    // The empty lines between the frames must not count. If they did, the cut would fall after
    // frame 9 instead of frame 19.
    for (int i = 0; i < 30; ++i) longTrace += fmt::format("frame {}\n\n", i);
    reports->HandleLog("long", longTrace, LogType::Exception);
    // Ten parts between the bars make five members, from a = 1 to e = 5.
    reports->HandleLog("paired", "a | 1 | b | 2 | c | 3 | d | 4 | e | 5", LogType::Exception);
    reports->HandleLog("warned", "w", LogType::Warning);
    reports->HandleLog("failed", "f", LogType::Error);

    const std::vector<std::string> lines = Lines();
    // Four calls leave two lines: the warning and the plain error are not recorded.
    ASSERT_THAT(lines, SizeIs(2));
    const auto Record = [&](std::size_t i) { return JsonValue::Parse(lines[i], "record"); };
    EXPECT_EQ(SplitLines(Record(0).TextAt("stackTrace")).size(), 20u);
    EXPECT_THAT(Record(0).TextAt("stackTrace"), testing::EndsWith("frame 19\n"));
    const JsonValue paired = Record(1);
    for (auto [key, value] : {std::pair{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}) {
        EXPECT_EQ(paired.TextAt(key), value) << key;
    }
    EXPECT_EQ(paired.TextAt("e"), "5\n"); // the trimmed trace ends each line
}

TEST_F(ExceptionLog, AFullFileDropsLinesAndAnOversizedOneStartsAgain) {
    // At 102,400 bytes, 100 KiB, the file still takes a line, which makes two. One byte more and
    // the new line is dropped, leaving the filler. One byte over 1 MiB, the file starts again and
    // holds just the new line.
    const std::pair<std::int64_t, std::size_t> cases[] = {
        {102'400, 2}, {102'401, 1}, {1'048'577, 1}};
    int n = 0;
    for (auto [size, lineCount] : cases) {
        // The ending takes six bytes, so the file has exactly the size of the case and counts as
        // one line.
        FileUtils::WriteFile(reports->exceptionPath, std::string(size - 6, 'x') + "<br>\r\n");
        // The number makes the trace new for each case, otherwise the check for repeats would drop
        // it whatever the size.
        reports->HandleLog("c", fmt::format("trace {}", ++n), LogType::Exception);
        EXPECT_THAT(Lines(), SizeIs(lineCount)) << size;
    }
    EXPECT_THAT(Lines().front(), HasSubstr("trace 3"));

    // The file holds one short line here and stays. Over 1 MiB the same call removes it.
    reports->UploadExceptionLog();
    EXPECT_TRUE(FileUtils::Exists(reports->exceptionPath));
    FileUtils::WriteFile(reports->exceptionPath, std::string(1'048'577, 'x'));
    reports->UploadExceptionLog();
    EXPECT_FALSE(FileUtils::Exists(reports->exceptionPath));
}

} // namespace

} // namespace tarnwick
