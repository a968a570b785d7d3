/*
 * Sends log lines from two threads to a temporary file and reads them back.
 */
#include "base/log.h"

#include <thread>

#include "base/scope_exit.h"
#include "support/base/base_fixture.h"

namespace tarnwick {

TEST(Log, EveryThreadWritesToTheFileItIsGiven) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const ScopeExit close = [&] { std::fclose(file); };
    {
        Log::SetOutput(file);
        // Goes back to standard error at the end of this block, before the outer guard closes the
        // file; otherwise the next message would be written to a closed file.
        const ScopeExit restore = [] { Log::SetOutput(nullptr); };
        Log::Info("on the main thread");
        std::thread([] { Log::Warning("on another"); }).join();
    }
    Log::Info("on standard error again");

    std::rewind(file);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    EXPECT_THAT(text, testing::HasSubstr("info: on the main thread\n"));
    EXPECT_THAT(text, testing::HasSubstr("warning: on another\n"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("again")));
}

} // namespace tarnwick
