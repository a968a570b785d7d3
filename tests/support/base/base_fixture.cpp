/*
 * Gives a test fixed time, fixed random numbers, its own folder and a copy of the log, and checks
 * at the end that no error is left. Entries reach `log` and `errors` through one subscription made
 * in the constructor.
 */
#include "support/base/base_fixture.h"

#include "base/clock.h"
#include "base/error.h"
#include "base/files.h"
#include "base/random.h"

namespace tarnwick {

BaseFixture::BaseFixture() {
    using namespace std::chrono;
    std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX";
    // `mkdtemp` replaces the six X in place, so the text holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw Error("cannot make the folder {}", pattern);
    folder = pattern;

    Clock::Instance().Freeze(sys_days(2024y / March / 15) + 12h);
    Random::Instance().Seed(1);
    logWatch = Log::OnWritten([this](const LogEntry& entry) {
        log.push_back(entry);
        if (entry.type >= LogType::Error) errors.push_back(entry.condition);
    });
}

BaseFixture::~BaseFixture() {
    // Comes before the check, so that errors logged while the singletons shut down count as well.
    TearDownSingles();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the test did not expect these errors";
    std::filesystem::remove_all(folder);
}

std::filesystem::path BaseFixture::WriteFile(const std::filesystem::path& relative,
                                             std::string_view bytes) {
    WriteWholeFile(folder / relative, bytes);
    return folder / relative;
}

std::vector<std::string> BaseFixture::TakeErrors() {
    // Entries still waiting would otherwise reach `errors` after it was emptied and count for a
    // later call.
    Log::DeliverPending();
    return std::exchange(errors, {});
}

int BaseFixture::CountLogged(std::string_view text) const {
    return std::ranges::count_if(
        log, [&](const LogEntry& entry) { return entry.condition.find(text) != text.npos; });
}

void BaseFixture::ExpectLoggedOnceWithTraceback(std::string_view text) const {
    EXPECT_EQ(CountLogged(text), 1) << text;
    const auto entry = std::ranges::find_if(
        log, [&](const LogEntry& entry) { return entry.condition.find(text) != text.npos; });
    if (entry != log.end()) {
        EXPECT_THAT(entry->trace, testing::HasSubstr("stack traceback"));
    }
}

} // namespace tarnwick
