/*
 * Publishes a later packing on a test server and lets a client with the shipped package update
 * itself from it. A global set by the changed script tells new content from old, while the stored
 * files and the server's request counts show what was fetched and how often. Faults in the server,
 * an untrusted server and signals in mid-download must leave the client with usable content.
 * Starting again in the same data folder then shows what one run leaves for the next.
 */
#include <sys/wait.h>

#include "base/clock.h"
#include "base/files.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/loading/load_manager.h"
#include "client/resources/update/check_version_manager.h"
#include "pack/pack.h"
#include "support/base/build_paths.h"
#include "support/client/sample_fixture.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The sample as it was shipped, against a server that has a later packing with one script changed.
class HotUpdate : public SampleFixture {
protected:
    HotUpdate() {
        // Work is done on copies inside the test's folder, so the content of the build stays as it
        // is for the other tests.
        fs::copy(BuildPaths::Content(), folder / "content", fs::copy_options::recursive);
        fs::copy(BuildPaths::Sample(), folder / "later", fs::copy_options::recursive);
        const fs::path script = folder / "content/bundles/GameLua/LuaMain.lua";
        WriteWholeFile(script, ReadWholeFile(script) + "isUpdated = true\n");
        Publish();
    }

    void Publish() {
        Pack(folder / "content", folder / "later");
        // The old folder has to go first: a recursive copy without an overwrite option fails on
        // files that already exist, and files of an earlier packing would otherwise linger.
        fs::remove_all(cdnFolder);
        fs::copy(folder / "later/cdn", cdnFolder, fs::copy_options::recursive);
    }

    // In the shipped script the global is nil, which compares as false, so the question can be
    // asked of either content.
    bool IsUpdated() { return Eval("isUpdated == true").AsBool(); }

    /// Opens the news, whose picture comes from a bundle that only the server has.
    [[nodiscard]] bool ShowNews() {
        RunLua("require('views.View').Open('NewsView')");
        // The pager and its pictures appear some frames after the view opens. Until then the chunk
        // walks an empty table or skips pages without a texture, and the question is simply asked
        // again.
        return RunUntil([this] {
            const char* chunk = R"(
                local pager = SceneObject.Find("Pager")
                for _, page in ipairs(pager and pager.node:Children() or {}) do
                    local picture = LuaUtils.GetComponent(page, "Picture", "TextureWidget")
                    if picture.mainTexture and picture.mainTexture.name == "NewsPass" then
                        return true
                    end
                end
                return false)";
            return ArgAt(RunLua(chunk), 0).AsBool();
        });
    }

    /// Runs the program until its download of the changed bundle has begun, which then stalls, and
    /// sends it the signal. Gives the status of the program's end.
    int InterruptProgramInMidDownload(const char* signal) {
        http.AddFault({HttpFault::Kind::Stall, "GameLua"});
        // The shell waits for a .part file, the sign that the download has begun. If the program
        // ends before that, "kill -0" fails and the shell gives 1 instead of waiting for ever. The
        // final wait hands on the program's own status.
        const std::string script = fmt::format(
            "cd '{}'; '{}' --headless --package package --data data --size 64x64 --run-for 60 "
            "2>log &\n"
            "until ls data/GameRes/*.part >/dev/null 2>&1; do kill -0 $! || exit 1; sleep 0.01; "
            "done; kill -{} $!; wait $!",
            folder.string(), BuildPaths::Program("tarnwick").string(), signal);
        const int status = std::system(script.c_str());
        // The status is that of the shell. If the shell itself did not exit normally there is no
        // exit code, and -1 stands for that.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> StoredBundles() const {
        const fs::path bundles = options.dataFolder / "GameRes";
        // The folder does not exist until a bundle has been stored, and that counts as an empty
        // list.
        return exists(bundles) ? FileUtils::GetFiles(bundles, "", "") : std::vector<std::string>{};
    }

    HttpServer& http = server.Http();
};

TEST_F(HotUpdate, FetchesTheChangedBundleAloneAndOnce) {
    // Boot comes back before the update is done, so the test can stop at the updating step and
    // read the announced size.
    Boot();
    ASSERT_TRUE(RunUntil([] { return Global::Instance().loadStep == Global::loadStepUpdating; }));
    const std::int64_t announced = CheckVersionManager::Instance().totalSize;
    ASSERT_TRUE(RunUntil([] { return Global::Instance().isFinish; }));
    EXPECT_TRUE(IsUpdated());
    ASSERT_THAT(StoredBundles(), ElementsAre(HasSubstr("GameLua_")));
    // The size announced before the download has to equal that of the stored file, or the progress
    // shown would be wrong.
    EXPECT_EQ(announced, static_cast<std::int64_t>(fs::file_size(StoredBundles()[0])));
    EXPECT_EQ(http.CountRequests("GameRes/"), 1);

    Restart();
    Start();
    EXPECT_TRUE(IsUpdated());
    // The second run takes the bundle from the data folder. The full catalogue was not fetched
    // again either.
    EXPECT_EQ(http.CountRequests("GameRes/"), 1);
    EXPECT_EQ(http.CountRequests("ResourceFull_"), 1);
    EXPECT_EQ(CountLogged(".txt?"), 0);
}

TEST_F(HotUpdate, AServerAtFaultLeavesTheClientOnTheContentThatItHad) {
    using enum HttpFault::Kind;
    // The faults strike the three stages in turn: the checksum, the full catalogue and the bundle.
    // A later stage is reached just when those before it went well, so a fault names the request
    // it should hit.
    const HttpFault faults[] = {{Status, "ResourceMd5", 404}, {Stall, "ResourceMd5"},
                                {Altered, "ResourceMd5"},     {Status, "ResourceFull", 500},
                                {Cut, "ResourceFull"},        {Status, "GameLua", 404},
                                {Stall, "GameLua"},           {Cut, "GameLua"},
                                {Short, "GameLua"},           {Long, "GameLua"},
                                {Altered, "GameLua"}};
    for (const HttpFault& fault : faults) {
        SCOPED_TRACE(fmt::format("{} of {}", EnumName(fault.kind), fault.pathPart));
        http.AddFault(fault);
        // The server goes on counting over all the turns, so a new request shows as a rise above
        // this number.
        const int requestsBefore = http.CountRequests(fault.pathPart);
        Boot();
        // Time passes only once the fault has struck, so that a slow machine is not taken for it.
        ASSERT_TRUE(RunUntil([&] {
            const bool isUpdating = Global::Instance().loadStep <= Global::loadStepUpdating;
            if (isUpdating && http.CountRequests(fault.pathPart) > requestsBefore)
                Clock::Instance().Advance(1);
            return Global::Instance().isFinish;
        }));
        EXPECT_FALSE(IsUpdated());
        http.ClearFaults();
        Restart();
        // The list is not filtered by ending, so a partial file left behind would show up here
        // too.
        EXPECT_THAT(StoredBundles(), IsEmpty());
        // This also accepts a fault that logs nothing. It just rules out errors of another kind.
        EXPECT_THAT(TakeErrors(),
                    testing::Each(testing::AnyOf(HasSubstr("http request"), HasSubstr("GameLua"))));
    }
    // With the faults gone the same data folder updates normally, so no failed turn left anything
    // that blocks a later one.
    Start();
    EXPECT_TRUE(IsUpdated());
}

TEST_F(HotUpdate, AServerThatIsDownOrUntrustedIsDoneWithout) {
    HttpServer untrusted(0, HttpServer::Security::UntrustedTls);
    std::string url = http.Url();
    for (const std::string& nextUrl : {HttpServer().Url(), untrusted.Url()}) {
        // The exchange gives the address now in the file and remembers the next one, so the second
        // turn replaces what the first one wrote.
        EditPackage("Version.txt", std::exchange(url, nextUrl), nextUrl);
        Start();
        EXPECT_FALSE(IsUpdated());
        EXPECT_THAT(TakeErrors(), ElementsAre("http request fail"));
        Restart();
    }
    // The client gives up during the TLS handshake, before any request has been sent.
    EXPECT_THAT(untrusted.Requests(), IsEmpty());
    EXPECT_EQ(CountLogged(".txt?"), 0);
}

TEST_F(HotUpdate, AClientKilledInMidDownloadEndsWithTheRightFile) {
    // A shell reports a child ended by a signal as 128 plus the signal's number.
    EXPECT_EQ(InterruptProgramInMidDownload("KILL"), 128 + SIGKILL)
        << ReadWholeFile(folder / "log");
    http.ClearFaults();
    Start();
    EXPECT_TRUE(IsUpdated());
    // One finished bundle and nothing else: the partial file of the killed run is not left beside
    // it.
    EXPECT_THAT(StoredBundles(), ElementsAre(testing::EndsWith(".ab")));
}

TEST_F(HotUpdate, AClientThatQuitsInMidDownloadEndsAtOnceAndInGoodOrder) {
    // The program handles this signal and ends with 0, even though its download is stalled.
    EXPECT_EQ(InterruptProgramInMidDownload("TERM"), 0) << ReadWholeFile(folder / "log");
    EXPECT_THAT(ReadWholeFile(folder / "log"), testing::Not(HasSubstr("exception")));
}

TEST_F(HotUpdate, TheBundleThatOnlyTheServerHasIsFetchedWhenTheNewsFirstShowIt) {
    EXPECT_FALSE(exists(options.packageFolder / "GameRes/NewsLater.ab"));
    // The run number is also the count expected before the news open: 0 in the first run, 1 in the
    // second. It is 1 after both, as the second run finds the bundle in the data folder.
    for (int run = 0; run < 2; ++run, Restart()) {
        LogIn();
        EXPECT_EQ(http.CountRequests("NewsLater"), run);
        ASSERT_TRUE(ShowNews());
        EXPECT_EQ(http.CountRequests("NewsLater"), 1);
        EXPECT_THAT(StoredBundles(), testing::Contains(HasSubstr("NewsLater_")));
    }
}

TEST_F(HotUpdate, ARestartInTheGameKeepsTheFetchedBundleThatItHasLoaded) {
    LogIn();
    ASSERT_TRUE(ShowNews());
    // The counted text is the log line of a successful load, so an unchanged count means that the
    // bundle stayed in memory.
    const int loads = CountLogged("加载成功 resource= GameRes/NewsLater");
    Message::Instance().Send(MsgCMD::InitLoadFromRestartGame);
    // The flag is still set from the first start. Left so, the wait below would end at once,
    // before the restart had done anything.
    Global::Instance().isFinish = false;
    ASSERT_TRUE(RunUntil([] { return Global::Instance().isFinish; }));
    ASSERT_TRUE(ShowNews());
    EXPECT_EQ(CountLogged("加载成功 resource= GameRes/NewsLater"), loads);
    EXPECT_EQ(http.CountRequests("NewsLater"), 1);
}

} // namespace

} // namespace tarnwick
