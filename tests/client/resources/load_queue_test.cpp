/*
 * Drives the load queue frame by frame and checks what it loads, stores and calls back. Test files
 * are written to a folder that a local web server hands out, and that server can be told to stall,
 * alter or refuse replies. A catalogue entry is published with the size and hash of its bytes, so
 * a damaged reply can be told from a good one. The queue, the catalogue and the clock are shared
 * singletons, so the order of loads, frames and clock steps within a test matters.
 */
#include "base/clock.h"
#include "base/codec/digest.h"
#include "base/error.h"
#include "base/zip.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/loading/http_manager.h"
#include "client/resources/loading/load_manager.h"
#include "devserver/dev_server.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LoadQueue : ClientFixture {
    // WebPath() hands back a reference to shared state, so this assignment sends later web loads
    // to the local server. The server is a member and is therefore running before this body
    // starts.
    LoadQueue() { FileUtils::WebPath() = server.Http().Url(); }

    // Writes the bytes where the server will find them and fills in the catalogue entry to match.
    // Size and hash come from the same bytes, so a mismatch in a test comes from a server fault
    // and not from the entry. The fields are set before ResPathWithMd5() is asked for the file's
    // name.
    ResourceEntry Publish(const std::string& id, const std::string& bytes, LoadPathType pathType) {
        const ResourceEntry entry = resources.Add(id, "GameRes/", ".ab");
        entry->resType = ResourceType::AssetBundle;
        entry->size = std::ssize(bytes);
        entry->hash = Md5Hex(bytes);
        entry->pathType = pathType;
        entry->isSave = true;
        WriteFile("cdn/" + entry->ResPathWithMd5(), bytes);
        return entry;
    }

    std::vector<std::string> StoredFiles() const {
        // Makes the folder first, so that the listing has something to read even when nothing has
        // been stored yet.
        create_directories(options.dataFolder);
        return FileUtils::GetFiles(options.dataFolder, "", "");
    }

    // Serves the folder that holds the file just written, so "cdn/x" on disk is "x" on the server.
    // The text "first" is also what the HTTP test expects back for "a".
    DevServer server{{WriteFile("cdn/a", "first").parent_path()}};
    ResourceManager& resources = ResourceManager::Instance();
    LoadManager& queue = LoadManager::Instance();
};

TEST_F(LoadQueue, LoadsByPriorityWithOneActionAFrameAndEachCallbackInTurn) {
    OpenScripts();
    for (const auto& [id, priority] :
         {std::pair{"a", 1}, {"b", 10}, {"c", 1}, {"d", 10}, {"e", 1}}) {
        AddText(id, id)->priority = priority;
    }
    std::string calls;
    EXPECT_TRUE(queue.Load("e", [&] { calls += "first "; }));
    // Takes "e" out of the waiting loads but leaves its callback: "first" still arrives below,
    // while "e" is not among the first four scripts heard.
    queue.RemoveWaitLoadRes("e");
    EXPECT_TRUE(queue.Load(
        LoadManager::Ids{"a", "b", "c", "d", "a", "unknown"}, [&] { calls += "second"; }, "label"));
    RunFrames(3);
    // The repeated "a" and the unknown id do not count, which leaves four loads. One of them is
    // done after three frames, hence 25.
    EXPECT_EQ(queue.GetProgress(), 25);
    RunFrames(5);
    EXPECT_EQ(calls, "");
    RunFrames();
    EXPECT_EQ(calls, "first second");
    // Higher priority goes first, and among equals the later request: "d" before "b" at 10, then
    // "c" before "a" at 1.
    EXPECT_EQ(Eval("heard[1][2] .. heard[2][2] .. heard[3][2] .. heard[4][2]"), Value("dbca"));

    // What a callback asks for waits for the next idle frame; the callbacks after it do not.
    EXPECT_FALSE(queue.Load("a", [&] {
        calls += " next frame";
        queue.Load("b", [&] { calls += " after that"; });
    }));
    EXPECT_FALSE(queue.Load("b", [&] { calls += " and its twin"; }));
    // An unknown group gets its callback inside the call itself, so " at once" lands ahead of the
    // two callbacks that were asked for earlier.
    EXPECT_FALSE(queue.LoadGroup("Unknown", [&] { calls += " at once"; }));
    RunFrames();
    EXPECT_EQ(calls, "first second at once next frame and its twin");
    RunFrames();
    EXPECT_EQ(calls, "first second at once next frame and its twin after that");
}

TEST_F(LoadQueue, ACallbackThatThrowsLeavesTheRestForTheNextFrame) {
    AddText("a", "a");
    std::string calls;
    queue.Load("a", [] { throw Error("no room"); });
    queue.Load("a", [&] { calls += "kept"; });
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, "kept");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no room")));
}

TEST_F(LoadQueue, SkipsAFileThatIsNoBundleAfterThreeTries) {
    AddBundle("Bad", {});
    // Puts unreadable bytes in the package under the bundle's name, while its catalogue entry
    // stays. The load is tried three times with an error for each try, and is then given up with a
    // single skip message.
    WriteFile("package/Bad.ab", "not a zip file");
    LoadNow({"Bad"});
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("Bad.ab"))));
    EXPECT_EQ(CountLogged("加载失败，跳过Bad.ab"), 1);
    EXPECT_FALSE(resources.HasResource("Bad"));
}

TEST_F(LoadQueue, FetchedFileIsStoredOnlyWhenItIsTheCataloguesAndThenLoads) {
    const ResourceEntry entry = Publish("Far", MakeZip({{"A.txt", "a"}}), LoadPathType::Web);
    // Two altered replies are refused and the third, now unaltered, is stored. The first LoadNow
    // ends there, with the file on disk but not opened; the second one opens it.
    server.Http().AddFault({.kind = HttpFault::Kind::Altered, .times = 2});
    LoadNow({"Far"});
    EXPECT_EQ(CountLogged("is not the catalogue's"), 2);
    EXPECT_THAT(StoredFiles(), ElementsAre(testing::EndsWith(entry->ResPathWithMd5())));
    EXPECT_FALSE(resources.HasResource("Far"));
    LoadNow({"Far"});
    EXPECT_EQ(resources.GetAsset<TextAsset>("Far", "A")->Text(), "a");

    // The catalogue's own bytes, but no bundle: the next load could not open what was stored.
    Publish("Junk", "not a zip file", LoadPathType::Web);
    LoadNow({"Junk"});
    EXPECT_EQ(CountLogged("加载失败，跳过GameRes/Junk.ab"), 1);
    // The junk matched its own hash, yet only the earlier file is left on disk after the skip.
    EXPECT_THAT(StoredFiles(), ElementsAre(testing::EndsWith(entry->ResPathWithMd5())));
    TakeErrors();
}

TEST_F(LoadQueue, GroupDownloadResumesAfterAPause) {
    const ResourceEntry far = Publish("Far", MakeZip({}), LoadPathType::StreamingAssetsPath);
    far->size *= -1;
    far->isSave = false; // As a build without the version check leaves it.
    AddText("ResGroup", R"({"Extra": ["Far"]})");
    LoadNow({"ResGroup"});
    // The group list is itself a loaded text, so it has to be in before SetResGroup() is called.
    queue.SetResGroup();
    bool isDone = false;
    queue.Download("Extra", [&] { isDone = true; });
    RunFrames();
    // Nothing below asks for the download to go on. Downloading() stays true through the pause,
    // and running frames is enough to finish the group.
    queue.PauseDownload();
    EXPECT_TRUE(queue.Downloading());
    ASSERT_TRUE(RunUntil([&] { return isDone; }));
    EXPECT_TRUE(resources.IsDownload("Extra"));
}

TEST_F(LoadQueue, HttpRequestsRunInTurnAndEachEndsInOneCall) {
    WriteFile("cdn/stalls", std::string(1000, 'x'));
    server.Http().AddFault({.kind = HttpFault::Kind::Stall, .pathPart = "stalls"});
    std::vector<std::string> replies;
    const auto send = [&](const char* name) {
        HttpManager::Instance().Get(
            FileUtils::GetWebPath(name) + "?token=secret",
            [&](const auto& reply) { replies.push_back(reply.value_or("none")); });
    };
    for (const char* name : {"missing", "stalls", "a"}) send(name);
    // Waits until the stalled request has reached the server. By the end the replies stand in the
    // order of sending, so "a" did not overtake the request that timed out.
    ASSERT_TRUE(RunUntil([&] { return server.Http().CountRequests("stalls") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return replies.size() == 2; }, 1));
    ASSERT_TRUE(RunUntil([&] { return replies.size() == 3; }));
    EXPECT_THAT(replies, ElementsAre("none", "none", "first"));
    EXPECT_THAT(TakeErrors(), ElementsAre("http request fail", "http request timeOut"));
    // The token is part of each address sent here, including the two that fail, and must not turn
    // up in the log.
    EXPECT_EQ(CountLogged("secret"), 0);
}

struct Downloader : LoadQueue {
    /// The clock moves only while the worker waits for the stall rule, so a slow machine is no
    /// stall.
    void Download(const ResourceEntry& entry, const std::function<bool()>& isWaiting = nullptr) {
        bool isDone = false;
        queue.Load(
            std::vector{entry}, [&] { isDone = true; }, "update");
        ASSERT_TRUE(RunUntil([&] {
            // One step is already past the stall limit, so a single poll with isWaiting() true is
            // enough to trip it.
            if (isWaiting && isWaiting()) Clock::Instance().Advance(DownLoad::stallSeconds + 1);
            return isDone;
        }));
    }

    const std::string bytes = std::string(3 << 20, 'x');
};

TEST_F(Downloader, WrongBytesAreNeverStored) {
    using enum HttpFault::Kind;
    for (const HttpFault::Kind kind : {Short, Long, Altered}) {
        server.Http().ClearFaults();
        server.Http().AddFault({.kind = kind});
        // The server's count runs on across the three faults, so each pass compares against its
        // own start.
        const int before = server.Http().CountRequests("Big");
        Download(Publish("Big", bytes, LoadPathType::WebDownload));
        EXPECT_EQ(server.Http().CountRequests("Big") - before, 7);
        EXPECT_THAT(StoredFiles(), testing::IsEmpty());
    }
    EXPECT_EQ(CountLogged("pass download GameRes/Big.ab"), 3);

    // The Altered fault of the last pass is still in place, since faults are cleared only at the
    // top of the loop. With this flag set, one file is stored all the same.
    queue.luaFastDownloadTest = true;
    Download(Publish("Big", bytes, LoadPathType::WebDownload));
    EXPECT_THAT(StoredFiles(), testing::SizeIs(1));
}

TEST_F(Downloader, StartsOverAfterAStallOrAnErrorAndSweepsUpAfterAKilledRun) {
    const ResourceEntry entry = Publish("Big", bytes, LoadPathType::WebDownload);
    // Stands for what a killed run leaves behind. The final listing holds just the finished file,
    // so this one has to be gone by then.
    WriteFile("data/" + entry->ResPathWithMd5() + ".1-1.part", "half");
    server.Http().AddFault({.kind = HttpFault::Kind::Stall, .times = 1});
    server.Http().AddFault({.kind = HttpFault::Kind::Status, .times = 1});
    Download(entry, [&] {
        const int timeOuts = CountLogged("download timeout.");
        // Before the first timeout the clock moves once some of the file has arrived. After
        // exactly one timeout it moves only while three log lines hold "Big_", and after a second
        // it stands still.
        return timeOuts == 0 ? queue.GetProgress() > 0 : timeOuts == 1 && CountLogged("Big_") == 3;
    });
    EXPECT_EQ(server.Http().CountRequests("Big"), 3);
    EXPECT_THAT(StoredFiles(), ElementsAre(FileUtils::PersistentDataPath(entry->ResPathWithMd5())));
    EXPECT_EQ(entry->pathType, LoadPathType::PersistentDataPath);
    EXPECT_EQ(entry->errorNum, 0);
}

TEST_F(Downloader, AFileLengthComesFromTheHeadersAndIsZeroWhenTheServerHasNone) {
    WriteFile("cdn/sized", std::string(1234, 'x'));
    EXPECT_EQ(DownLoad::GetFileLength(FileUtils::GetWebPath("sized")), 1234);
    // HEAD brings the headers without the body. The check comes before the next length is asked
    // for, which would add a newer request to the list.
    EXPECT_EQ(server.Http().Requests().back().method, "HEAD");
    EXPECT_EQ(DownLoad::GetFileLength(FileUtils::GetWebPath("missing")), 0);
}

TEST_F(Downloader, SlowLinkIsNoStallAndAnEmptyFileNeedsNoRequest) {
    server.Http().AddFault({.kind = HttpFault::Kind::Trickle});
    float progress = 0;
    Tick([&] {
        // exchange() stores the new progress and returns the old one, so the clock gains 3 seconds
        // only when progress has changed. Time passes because data came in, which is what
        // separates a slow link from a stall.
        if (std::exchange(progress, queue.GetProgress()) != queue.GetProgress())
            Clock::Instance().Advance(3);
    });
    Download(Publish("Small", std::string(1600, 'x'), LoadPathType::WebDownload));
    Download(Publish("Empty", "", LoadPathType::WebDownload));
    // Two files are stored from one request, so the empty one was made without asking the server.
    EXPECT_EQ(server.Http().CountRequests("GameRes"), 1);
    EXPECT_THAT(StoredFiles(), testing::SizeIs(2));
}

} // namespace

} // namespace tarnwick
