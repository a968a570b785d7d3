/*
 * Checks that archives give back their files, do not vary with the time zone, report damage under
 * their own name, and can first be made on several threads at once.
 */
#include "base/zip.h"

#include <atomic>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "base/error.h"
#include "support/base/base_fixture.h"

namespace tarnwick {

namespace {
// An empty file, one that compresses well, and a name outside ASCII.
const std::map<std::string, std::string> files = {
    {"empty", ""}, {"long.txt", std::string(200'000, 'x')}, {"城.txt", "castle"}};
}

TEST(Zip, GivesBackWhatWentIn) {
    const ZipArchive archive(MakeZip(files), "a.ab");
    std::map<std::string, std::string> read;
    for (const std::string& name : archive.FileNames()) read[name] = archive.Read(name);
    // Compared as a plain truth value, so a mismatch does not print 200,000 characters.
    EXPECT_TRUE(read == files);
    EXPECT_THAT([&] { archive.Read("other"); }, ThrowsWith("a.ab: other"));
    EXPECT_THAT(ZipArchive(MakeZip({}), "none.ab").FileNames(), testing::IsEmpty());
}

TEST(Zip, IsTheSameInEveryTimeZone) {
    const std::string here = MakeZip(files);
    // Zip entries carry a local time without a zone, so a time taken from the clock or converted
    // to local time could change the bytes.
    setenv("TZ", "Pacific/Auckland", 1);
    EXPECT_EQ(MakeZip(files), here);
    unsetenv("TZ");
}

TEST(Zip, DamageIsAnErrorThatNamesTheFile) {
    std::string bytes = MakeZip(files);
    // Every shorter prefix, down to no bytes at all, must already be refused by the constructor.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THAT([&] { ZipArchive(bytes.substr(0, size), "a.ab"); }, ThrowsWith("a.ab")) << size;
    }
    // An entry's own header holds the name just ahead of its data, so this flips one bit shortly
    // after the first occurrence of the name.
    bytes[bytes.find("城.txt") + std::strlen("城.txt") + 2] ^= 1;
    EXPECT_THAT([&] { ZipArchive(bytes, "a.ab").Read("城.txt"); }, ThrowsWith("a.ab"));
}

TEST(Zip, ThreadsMayMakeTheirFirstZipsTogether) {
    // Only the first archives of a process can meet the fault, so each try is a process of its
    // own. Where this process has made a zip already, the tries show nothing, and pass.
    constexpr int tries = 40;
    constexpr int threadCount = 8;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The threads wait on this flag, so that they enter MakeZip as nearly together as
            // possible.
            std::atomic<bool> isGo = false;
            std::atomic<int> failures = 0;
            std::vector<std::thread> threads;
            for (int i = 0; i < threadCount; ++i) {
                threads.emplace_back([&] {
                    while (!isGo) std::this_thread::yield();
                    try {
                        MakeZip({{"a.txt", "a"}});
                    } catch (const Error&) {
                        ++failures;
                    }
                });
            }
            isGo = true;
            for (std::thread& thread : threads) thread.join();
            // The count of failures, at most 8, fits in an exit status. Using _exit leaves out the
            // exit handlers and buffered output that the child inherited from the test process.
            _exit(failures);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that was killed by a signal, as in a crash, fails here.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "threads that failed in try " << attempt;
    }
}

} // namespace tarnwick
