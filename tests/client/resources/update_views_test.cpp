/*
 * Checks the dialogs, version checks and loading screen that a player meets around an update.
 * Messages, faked server files and faults drive the views, and the tests read back their texts,
 * buttons and bar. The loading step, version manager and load queue are shared singletons, so
 * tests set them before showing a view, and table-driven cases hide the view again where the next
 * case checks whether it is shown.
 */
#include "base/files.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/platform/sdk/platform_manager.h"
#include "client/platform/sdk/platfrom_base.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/language/language_manager.h"
#include "client/resources/update/check_version_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/loop/application.h"
#include "support/client/client_fixture.h"
#include "support/client/sample_fixture.h"
#include "support/client/shown_views.h"
#include "widgets/controls/slider.h"

namespace tarnwick {

namespace {

using testing::HasSubstr;

struct UpdateDialogs : SampleFixture {
    void SetUp() override { LogIn(); }

    static UIManager& Views() { return UIManager::Instance(); }

    // The view is shown before the message goes out, so that it is there to receive it.
    void Notify(int cmd, const Args& data = {}) {
        Views().Show("SystemTipsView");
        Message::Instance().Send(cmd, data);
    }

    // Gives the active children that carry a PressScale component, which is how a button is told
    // from a label here. Sorting makes the result independent of the order of the nodes, so
    // expected lists are written in alphabetical order.
    static std::string Buttons() {
        std::vector<std::string> names;
        for (const Node* child : ViewObject("SystemTipsView/Center").GetNode().Children()) {
            if (child->Owner().IsActive() && child->Owner().GetComponent("PressScale"))
                names.push_back(child->Name());
        }
        std::ranges::sort(names);
        return fmt::to_string(fmt::join(names, " "));
    }

    static std::string Text() { return ViewText("SystemTipsView/Center/MsgLab"); }
    static std::string Builtin(std::string_view id) {
        return LanguageManager::Instance().GetSystemLanguage(id);
    }

    void Click(std::string_view path) {
        // Frames run on both sides of the click: before it so the view can settle, after it so the
        // click can take effect.
        RunFrames();
        ClickInView(path);
        RunFrames();
    }

    CheckVersionManager& versions = CheckVersionManager::Instance();
};

TEST_F(UpdateDialogs, EachMessageChoosesItsButtonsAndText) {
    const struct {
        int cmd;
        const char *buttons, *text;
    } cases[] = {
        {MsgCMD::UpdateNotEnough, "Setting StartUpdate", "Insufficient disk space"},
        {MsgCMD::UpdateApp, "SkipFB UpdateApp", "latest version"},
        {MsgCMD::SuggestUpdate, "SkipFB UpdateApp", "A new version is detected"},
        {MsgCMD::ServerError, "Confirm SkipFB", "502"},
    };
    for (const auto& [cmd, buttons, text] : cases) {
        // The same argument goes with each message, but just the server error is expected to show
        // the 502.
        Notify(cmd, {502});
        EXPECT_EQ(Buttons(), buttons);
        EXPECT_THAT(Text(), HasSubstr(text));
    }

    bool hasEnded = false;
    versions.callBack = [&] { hasEnded = true; };
    // This message asks nothing of the player: it runs the stored callback and closes the dialog.
    Notify(MsgCMD::UpdateLoadTips);
    EXPECT_TRUE(hasEnded);
    EXPECT_FALSE(Views().IsShow("SystemTipsView"));
}

TEST_F(UpdateDialogs, MaintenanceShowsTheServersTextOrElseItsOwn) {
    const std::string fallback = Builtin("ServerMaintain");
    // The line of the current language supplies the text, with "</br>" turned into a line break
    // and a further field cut off. The second file has an English text but just two filled lines,
    // the third has no text after "English", and a null stands for no file on the server; these
    // three give the built-in text.
    const std::pair<const char*, std::string> cases[] = {
        {"German|nein\nEnglish|One.</br>Two.|cut\nFrench|non", "One.\r\nTwo."},
        {"English|too short\r\n\r\nGerman|nein", fallback},
        {"English\nGerman|nein\nFrench|non", fallback},
        {nullptr, fallback},
    };
    for (const auto& [file, text] : cases) {
        const std::filesystem::path path = cdnFolder / "and/MaintainAnnouncement.txt";
        // Both arms of the conditional need the same type. WriteWholeFile is used as void here, so
        // the bool from remove() is cast away.
        file ? WriteWholeFile(path, file) : void(remove(path));
        Notify(MsgCMD::ServerMaintain);
        ASSERT_TRUE(RunUntil([] { return !Text().empty(); }));
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(Buttons(), "Confirm SkipFB");
        TakeErrors();
    }
}

TEST_F(UpdateDialogs, ForcedUpdateAsksForItsNotesUntilTheyComeAndLeadsToTheStore) {
    WriteWholeFile(cdnFolder / "and/Version.txt", R"({"version": "1.1.7"})");
    // Fails the first request for the notes, so that the view has to ask again by itself.
    server.Http().AddFault({.pathPart = "UpdateAnnouncement", .times = 1});
    const auto requests = [&] {
        // The notes lie under major.minor.1, so server version 1.1.7 leads to the folder 1.1.1.
        return server.Http().CountRequests("1.1.1/UpdateAnnouncement.txt");
    };
    // Coming back from a pause is what sets off the version check here.
    Application::Instance().SetPaused(true);
    Application::Instance().SetPaused(false);
    ASSERT_TRUE(RunUntil([&] { return requests() == 1; }));
    EXPECT_TRUE(Views().IsShow("UpdateAnnouncementView"));
    RunFor(2);
    // Two seconds after the failure there is still just one request, so the retry is not made at
    // once.
    EXPECT_EQ(requests(), 1);

    const auto notes = [] {
        return ViewText("UpdateAnnouncementView/Center/ScrollView/Table/MsgLab");
    };
    ASSERT_TRUE(RunUntil([&] { return !notes().empty(); }, 0.05));
    EXPECT_THAT(notes(), HasSubstr("1.1 is here"));
    TakeErrors();

    Click("UpdateAnnouncementView/Center/Confirm");
    EXPECT_GT(CountLogged("/store"), 0);
    EXPECT_EQ(Application::Instance().ExitStatus(), 0);
}

TEST_F(UpdateDialogs, RollbackCheckOffersToReconnectAndThenWipesTheDownloads) {
    const std::filesystem::path download = options.dataFolder / "GameRes/Old.ab";
    WriteWholeFile(download, "old");
    WriteWholeFile(cdnFolder / "and/Version.txt", R"({"versionRollbackMarker": 1})");
    // Fails the first check, which brings up the reconnect dialog. The second check, after the
    // click, gets the real file with its rollback marker.
    server.Http().AddFault({.pathPart = "Version.txt", .times = 1});
    bool hasEnded = false;
    versions.CheckVersionRoll([&] { hasEnded = true; });
    ASSERT_TRUE(RunUntil([&] { return Views().IsShow("SystemTipsView"); }));
    EXPECT_EQ(Buttons(), "ReConnectCDN Setting");
    EXPECT_EQ(Text(), Builtin("Disconnect"));
    // A failed check must not wipe anything; the old download goes only after the marker has been
    // read.
    EXPECT_TRUE(exists(download));
    TakeErrors();

    Click("SystemTipsView/Center/ReConnectCDN");
    ASSERT_TRUE(RunUntil([&] { return hasEnded; }));
    EXPECT_FALSE(Views().IsShow("SystemTipsView") || exists(download));
}

struct VersionCheck : ClientFixture {
    VersionCheck() {
        UseSampleBuiltins();
        versions.version = "1.2.0";
        // Requests fail quickly at this address, which is enough because the test only looks for
        // the requested path in the log.
        FileUtils::WebPath() = "http://127.0.0.1:1/"; // Nothing listens there.
    }

    CheckVersionManager& versions = CheckVersionManager::Instance();
    UIManager& views = UIManager::Instance();
};

TEST_F(VersionCheck, OnlyANewerMajorOrMinorNumberForcesAnAppUpdate) {
    // Numbers are compared as numbers, so "1.10" is newer than 1.2.0 although it sorts before it
    // as text. A higher third number, as in "1.2.9", forces nothing, and neither does text that is
    // not a version.
    const std::pair<const char*, const char*> cases[] = {
        {"1.10", "1.10.1"}, {"2.0.0", "2.0.1"}, {"1.2.9", nullptr}, {"1.2.0", nullptr},
        {"1.1.9", nullptr}, {"0.12", nullptr},  {"1.x", nullptr},   {"", nullptr}};
    for (const auto& [server, folder] : cases) {
        EXPECT_EQ(versions.ForceUpdateVersion(server), folder != nullptr) << server;
        EXPECT_EQ(views.IsShow("UpdateAnnouncementView"), folder != nullptr) << server;
        if (folder) {
            const std::string request = fmt::format("{}/UpdateAnnouncement.txt", folder);
            EXPECT_TRUE(RunUntil([&] { return CountLogged(request) > 0; })) << server;
        }
        // Closes the view so that the next case starts hidden; otherwise a case that expects no
        // view would see this one.
        views.Hide("UpdateAnnouncementView");
    }
    TakeErrors();
}

TEST_F(VersionCheck, ADownloadAsLargeAsTheMemoryIsNotStarted) {
    const ResourceEntry entry = AddText("Large", "");
    entry->pathType = LoadPathType::WebDownload;
    int& step = Global::Instance().loadStep;
    step = 3;
    // The refused size has to come first: it must leave the step at 3, while the accepted update
    // moves it on. Refusal also keeps the update list and shows the dialog.
    for (const std::int64_t size : {ResourceManager::GetSysMemorySize(), std::int64_t{0}}) {
        versions.updateList = {entry};
        versions.totalSize = size;
        versions.StartUpdate(true);
        EXPECT_EQ(versions.updateList.empty(), size == 0) << size;
        EXPECT_EQ(views.IsShow("SystemTipsView"), size != 0) << size;
        EXPECT_EQ(step, size == 0 ? Global::loadStepUpdating : 3) << size;
        views.Hide("SystemTipsView");
    }
}

struct LoadingScreen : ClientFixture {
    LoadingScreen() { UseSampleBuiltins(); }

    static float Bar() {
        return ViewObject("LoadingView/Bottom/Progress").GetComponent<Slider>()->Value();
    }
    static std::string StepText() {
        return ViewText("LoadingView/Bottom/Progress/Background/ProgressLab");
    }

    UIManager& views = UIManager::Instance();
    // A reference to the shared step, so that assigning to it in a test changes what the loading
    // screen reads.
    int& step = Global::Instance().loadStep;
};

TEST_F(LoadingScreen, WeighsTheQueuesProgressByTheStep) {
    LoadManager& queue = LoadManager::Instance();
    AddText("First", "1");
    AddText("Second", "2");
    queue.Load(std::vector<std::string>{"First", "Second"}, {}, "test");
    ASSERT_TRUE(RunUntil([&] { return queue.GetProgress() >= 50; }));
    // Holds the queue at half, so that the values below depend on the step alone.
    queue.PauseLoad();
    CheckVersionManager::Instance().totalSize = 10 << 20;

    step = 1;
    views.Show("LoadingView", {"", true});
    // Half of the 10 MB set as the total size gives the 5.00.
    EXPECT_EQ(StepText(), "Downloading the update: 5.00 of 10.00 MB");
    // With the queue at 50 percent, step 1 gives a tenth of that (0.05) and steps 3 and 100 nine
    // tenths (0.45). Step 5 shows 0.9 whatever the queue's progress.
    for (const auto& [nextStep, value] :
         {std::pair{1, 0.05f}, {3, 0.45f}, {100, 0.45f}, {5, 0.9f}}) {
        step = nextStep;
        RunFor(0.15);
        EXPECT_NEAR(Bar(), value, 0.001f) << step;
    }

    Message::Instance().Send(MsgCMD::SetLoadingViewObjectEnable, {false});
    // The message switches off the view's object, but the manager still counts the view as shown.
    EXPECT_TRUE(views.IsShow("LoadingView") && !ViewObject("LoadingView").IsActive());
    views.Hide("LoadingView");
    // No call here resumes the paused queue, yet after the view is hidden it runs on to 100. The
    // hidden view's bar stays at 0 meanwhile.
    EXPECT_TRUE(RunUntil([&] { return queue.GetProgress() == 100; }));
    RunFor(0.15);
    EXPECT_EQ(Bar(), 0);
}

TEST_F(LoadingScreen, NamesTheSdkUserBehindTheLoginStage) {
    Global& global = Global::Instance();
    step = 3;
    views.Show("LoadingView");
    const struct {
        bool isUseSdk;
        int stage;
        const char* userId; // Null before the SDK object path has started.
        const char* text;
    } cases[] = {
        {true, 2, nullptr, "Logging in ... UID:"},
        {false, 2, "u42", ""},
        {true, 4, "u42", "Starting ... UID:u42"},
        {true, 5, "u42", "UID:u42"},
    };
    for (const auto& [isUseSdk, stage, userId, text] : cases) {
        global.isUseSdk = isUseSdk;
        global.loginStat = stage;
        if (userId) {
            PlatformManager::Instance().SelectPlatfrom(PlatfromType::Pavoc);
            PlatformManager::platfrom()->account.userid = userId;
        }
        RunFor(0.15);
        EXPECT_EQ(ViewText("LoadingView/Bottom/PlayerId"), text) << text;
    }
}

TEST_F(LoadingScreen, FillsByTimeAndAtOnceInNone) {
    step = 5;
    views.Show("LoadingView", {true, 1});
    RunFor(0.55);
    EXPECT_NEAR(Bar(), 0.9f, 0.01f);
    // No frame runs between this call and the check, so a time of 0 has to fill the bar within
    // Show() itself, past the 0.9 reached before.
    views.Show("LoadingView", {true, 0});
    EXPECT_EQ(Bar(), 1);
}

} // namespace

} // namespace tarnwick
