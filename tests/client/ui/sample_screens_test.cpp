/*
 * Takes the sample game from its start view to the main view and checks loading, settings, input
 * masks and screen shapes. Most tests run the client inside the test process, where LogIn reaches
 * the main view and StartOver closes the client and starts it again to see what was kept. The last
 * test instead adds a script to the game's bundle and starts the built program in a virtual X
 * display, with a shell script playing the user.
 */
#include "base/files.h"
#include "base/zip.h"
#include "client/core/global.h"
#include "client/fx/sound/sound_manager.h"
#include "client/net/client.h"
#include "client/ui/manager/ui_manager.h"
#include "support/base/build_paths.h"
#include "support/client/sample_fixture.h"
#include "support/client/shown_views.h"
#include "support/widgets/gestures.h"
#include "widgets/controls/slider.h"
#include "widgets/core/widget.h"

namespace tarnwick {

namespace {

struct SampleScreens : SampleFixture {
    void Click(std::string_view path) {
        ClickInView(path);
        RunFrames(3);
    }

    // The old client is closed first, so that what the new one knows comes from saved data or from
    // options, not from memory.
    void StartOver() {
        Client::Instance().Close();
        Restart();
    }
};

TEST_F(SampleScreens, StartViewGivesWayToALoadingBarThatMoves) {
    Boot();
    EXPECT_TRUE(UIManager::Instance().IsShow("StartView"));
    std::vector<float> values;
    // Called again and again by RunUntil. The early return keeps it from looking up the progress
    // bar before its view is shown, and a sample is stored before the finish flag is read. When it
    // first returns true, values therefore holds at least one entry, and front and back may be
    // used below.
    const auto isDone = [&] {
        if (!UIManager::Instance().IsShow("LoadingView")) return false;
        values.push_back(ViewObject("LoadingView/Bottom/Progress").GetComponent<Slider>()->Value());
        return Global::Instance().isFinish;
    };
    ASSERT_TRUE(RunUntil(isDone, 0.1));
    EXPECT_FALSE(UIManager::Instance().IsShow("StartView"));
    EXPECT_EQ(values.front(), 0);
    EXPECT_GE(values.back(), 0.6f);
    EXPECT_EQ(ViewText("LoadingView/Bottom/version"), "1.0.0");
}

TEST_F(SampleScreens, SettingsOpenWithAClickAreKeptAndCloseWithEscape) {
    LogIn();
    Click("MainView/Screens/MenuSettings");
    EXPECT_TRUE(SoundManager::Instance().IsPlaying("sfx_ui_click"));
    Click("SettingsView/Center/Music/Switch");
    Click("SettingsView/Center/Language/Chinese (Simplified)");
    ASSERT_TRUE(RunUntil([] { return ViewText("SettingsView/Center/Title/Label") == "设置"; }));

    // The first Escape closes the settings. The second finds only the main view, which must stay
    // open.
    for (int press = 0; press < 2; ++press) {
        Gestures::PressKey(Key::Escape);
        RunFrames();
        EXPECT_FALSE(UIManager::Instance().IsShow("SettingsView"));
        EXPECT_TRUE(UIManager::Instance().IsShow("MainView"));
    }

    // Language and music were both changed by clicks above; after a restart they can only come
    // from what was saved.
    StartOver();
    LogIn();
    EXPECT_EQ(ViewText("MainView/Screens/MenuSettings/Label"), "设置");
    EXPECT_FALSE(SoundManager::Instance().IsMusic());
}

TEST_F(SampleScreens, MasksKeepClicksAway) {
    LogIn();
    UIManager& views = UIManager::Instance();
    // The two masks are tested apart: the first click falls under ShowMask alone, the second under
    // ScreenMask alone. The last click, with both gone, shows that the button does work.
    views.ShowMask(0);
    RunFrames();
    Click("MainView/Screens/MenuSettings");
    views.HideMask();
    views.ScreenMask(true);
    RunFrames();
    Click("MainView/Screens/MenuSettings");
    EXPECT_FALSE(views.IsShow("SettingsView"));
    views.ScreenMask(false);
    Click("MainView/Screens/MenuSettings");
    EXPECT_TRUE(views.IsShow("SettingsView"));
}

TEST_F(SampleScreens, InterfaceIsMeasuredInDesignUnitsOnEveryShapeOfScreen) {
    // The design height is 1080 on wide screens and the width follows the shape: 1080 * 390 / 180
    // = 2340. On a pad the width stays 1920 and the height grows: 1920 * 200 / 320 = 1200. The 175
    // by 100 screen is slightly narrower than 16:9 and still counts as wide, so the limit lies
    // between 1.6 and 1.75.
    const struct {
        int width, height;
        Vector2 design;
        bool isPad, hasNotch;
    } cases[] = {{320, 180, {1920, 1080}, false, false},
                 {175, 100, {1890, 1080}, false, false}, // 1,890.0001 units, as they are figured
                 {390, 180, {2340, 1080}, false, true},
                 {320, 200, {1920, 1200}, true, false}};
    for (const auto& [width, height, design, isPad, hasNotch] : cases) {
        // The size must be in options before StartOver, since it is the restarted client that
        // measures the screen.
        options.width = width;
        options.height = height;
        StartOver();
        LogIn();
        const Global& global = Global::Instance();
        EXPECT_EQ(Vector2(global.designWidth, global.designHeight), design);
        EXPECT_EQ(Vector2(global.deviceWidth, global.deviceHeight), design);
        EXPECT_EQ(global.isPadScreen, isPad);

        // The picture may be larger than the screen but not smaller, or its edges would show.
        const Vector2 background =
            ViewObject("LoadingView/Center/Bg").GetComponent<Widget>()->Size();
        EXPECT_TRUE(background.x >= design.x && background.y >= design.y);
        // Positions count from the middle of the screen, so adding half the design width gives the
        // distance from the left edge: 140 units beside a notch, 96 otherwise.
        EXPECT_NEAR(ViewObject("MainView/Scenes").GetNode().LocalPosition().x + design.x / 2,
                    hasNotch ? 140 : 96, 0.1);
        EXPECT_EQ(
            static_cast<bool>(UIManager::Instance().GetLayer(UILayer::Pupop).Find("ScreenFixed")),
            hasNotch);
    }
}

// Tells the shell where the button is, and quits once the view that it opens has been closed.
constexpr const char* windowScript = R"lua(
    local Bus = require("core.Bus")
    Bus.Listen(Bus.PlayerLoginSucess, function() require("views.View").Open("MainView") end)
    Bus.Listen(1101, function(name) print("opened " .. name) end)
    Bus.Listen(1202, function(name) if name == "SettingsView" then print("closed") Application.Quit() end end)
    require("core.Frame").updates:Add(function()
        local button = SceneObject.Find("MenuSettings")
        local point = button and UIManager.UICamera:WorldToScreenPoint(button.node.position)
        if point then print(("button %d %d"):format(point.x, Screen.height - point.y)) end
    end))lua";

// Runs the client and plays the user every half second while the process lives. It takes the
// newest button position from the log and clicks there until the log says that the settings have
// opened, and from then on presses Escape. The log is checked first so that no click follows the
// opening. The final wait makes the client's exit code that of the script.
constexpr const char* playerScript = R"sh(
    "$@" --size 640x360 --run-for 60 2>log & client=$!
    while kill -0 $client 2>/dev/null; do
        window=$(xdotool search --onlyvisible --pid $client)
        point=$(sed -n 's/.*button //p' log | tail -1)
        if grep -q 'opened SettingsView' log; then xdotool windowfocus $window key Escape
        elif [ -n "$point" ]; then xdotool mousemove --window $window $point click 1
        fi
        sleep 0.5
    done 2>/dev/null
    wait $client)sh";

TEST_F(SampleScreens, RealWindowTakesAClickAndTheEscapeKey) {
    const std::filesystem::path bundle = options.packageFolder / "GameRes/GameLua.ab";
    // The bundle is written anew as a whole, so every file is read out first, and only Globals.lua
    // gets an addition. The at call throws if that file is absent instead of quietly creating it.
    const ZipArchive scripts(ReadWholeFile(bundle), "GameLua");
    std::map<std::string, std::string> files;
    for (const std::string& name : scripts.FileNames()) files[name] = scripts.Read(name);
    files.at("Globals.lua") += windowScript;
    WriteWholeFile(bundle, MakeZip(files));
    WriteFile("player/preferences.json", R"({"enterCG": 1})");
    WriteFile("play.sh", playerScript);

    // With the Wayland and SDL variables unset, SDL is left to find the X display that xvfb-run
    // provides, and -a picks a free display number. The null driver lets OpenAL Soft run without a
    // sound device.
    const std::string command =
        fmt::format("cd '{}'; unset WAYLAND_DISPLAY SDL_VIDEODRIVER; "
                    "DBUS_SESSION_BUS_ADDRESS=disabled: ALSOFT_DRIVERS=null "
                    "xvfb-run -a sh play.sh '{}' --package package --data player",
                    folder.string(), BuildPaths::Program("tarnwick").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    // The exit code alone would not tell why the client ended. This line is printed just before
    // Application.Quit, when SettingsView has closed.
    EXPECT_THAT(ReadWholeFile(folder / "log"), testing::HasSubstr(": closed"));
}

} // namespace

} // namespace tarnwick
