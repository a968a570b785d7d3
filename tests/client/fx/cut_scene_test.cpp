/*
 * Boots the client and follows the opening cut scene to the castle: tapped through, skipped,
 * unable to load, or not played at all. The preference enterCG decides whether it plays, 0 for yes
 * and 1 for no, so it has to be set before Boot. The helpers find objects by their path in the
 * world, and tests wait for one to be shown before they read or tap it.
 */
#include "client/core/global.h"
#include "client/platform/android/desktop_side.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/timeline/timeline_director.h"
#include "support/client/sample_fixture.h"
#include "support/widgets/gestures.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

struct CutScene : SampleFixture {
    // Waiting in steps of one frame stops right when a thing appears, so the times checked
    // afterwards stay close.
    static constexpr double frame = 1.0 / 30;

    /// The installation's first run.
    CutScene() : SampleFixture({.width = 1280, .height = 720}) {
        Preferences::Instance().SetInt("enterCG", 0);
    }

    static bool IsShown(std::string_view path) {
        const Ref<SceneObject> object = World::Instance().Find(path);
        return object && object->IsActive();
    }

    // Needs the object and its Label to exist; wait with IsShown first.
    static std::string Text(std::string_view path) {
        return World::Instance().Find(path)->GetComponent<Label>()->Text();
    }

    static double StoryTime() {
        return World::Instance().Find("Timeline")->GetComponent<TimelineDirector>()->Time();
    }

    /// Taps, and waits for the frame that takes it.
    void Tap(std::string_view path) {
        Gestures::Click(path);
        RunFrames(2);
    }
};

TEST_F(CutScene, TheFirstRunPlaysItTapByTapAndGoesOnToTheCastle) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return IsShown("CG UI/Dialog/Left"); }, frame));
    EXPECT_EQ(Text("CG UI/Dialog/Left/Name"), "Captain Wren");
    EXPECT_FALSE(IsShown("CG UI/Dialog/Right"));
    RunFor(5);
    EXPECT_NEAR(StoryTime(), 0.5, 0.05) << "a dialog holds until it is tapped";

    Tap("CG UI/Dialog/Next");
    ASSERT_TRUE(RunUntil([] { return IsShown("CG UI/Dialog/Right"); }, frame));
    EXPECT_EQ(Text("CG UI/Dialog/Right/Name"), "Scout Ila");
    Tap("CG UI/Dialog/Next");

    ASSERT_TRUE(RunUntil([] { return IsShown("CG UI/Aim"); }, frame));
    // Waiting does not dismiss the aim; it takes the tap on its marker.
    RunFor(3);
    EXPECT_TRUE(IsShown("CG UI/Aim"));
    Tap("CG UI/Aim/Marker");

    ASSERT_TRUE(RunUntil([] { return IsShown("CG UI/Choice/Buttons"); }, frame));
    EXPECT_EQ(Text("CG UI/Dialog/Left/Line"), "They are breaking. How shall we answer them?");
    // Choosing Hold leads into its own lines, which again wait for taps.
    Tap("CG UI/Choice/Buttons/Hold");
    EXPECT_FALSE(IsShown("CG UI/Choice/Buttons"));
    EXPECT_EQ(Text("CG UI/Dialog/Right/Line"), "We hold the walls and let them tire.");
    Tap("CG UI/Dialog/Next");
    EXPECT_EQ(Text("CG UI/Dialog/Left/Line"), "Then bar the gates and light the braziers.");
    Tap("CG UI/Dialog/Next");

    ASSERT_TRUE(RunUntil([] { return IsShown("CG UI/Talk/Bubble/Left"); }, frame));
    EXPECT_EQ(Text("CG UI/Talk/Bubble/Left/Line"), "For Tarnwick!");
    // From here no tap is needed: the rider gains more than a unit in a second, and the story runs
    // on to Login by itself.
    const float startX = World::Instance().Find("Rider")->GetNode().Position().x;
    RunFor(1);
    EXPECT_GT(World::Instance().Find("Rider")->GetNode().Position().x, startX + 1);

    ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance().CurrentName() == "Login"; }, frame));
    ASSERT_TRUE(AwaitScene("MC_b_d"));
    EXPECT_TRUE(Global::Instance().isFinish);
    // Saved so that the next run skips the cut scene.
    EXPECT_EQ(Preferences::Instance().GetInt("enterCG"), 1);
}

TEST_F(CutScene, SkippingDuringAHoldEndsItAtOnce) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return IsShown("CG UI/Dialog/Left"); }, frame));
    Tap("CG UI/Skip/Button");
    EXPECT_EQ(SceneLoader::Instance().CurrentName(), "Login");
    ASSERT_TRUE(AwaitScene("MC_b_d"));
}

/// Notes the SDK's commands on their way to the stand-in, which still answers them.
struct CommandNotingSide : DesktopSide {
    void Answer(const std::string& method, const AndroidArgs& args, AndroidValue& result) override {
        // Noted before it is passed on. The first argument has to be a string, or get throws.
        if (method == "SendORIXCmd") commands.push_back(std::get<std::string>(args.at(0)));
        DesktopSide::Answer(method, args, result);
    }

    std::vector<std::string> commands;
};

TEST_F(CutScene, TheSdkLoginWaitsForItsEnd) {
    // The smart pointer takes ownership, while the raw one stays usable for reading the commands
    // as long as side is not replaced. It goes in before Boot so that the commands of the start
    // are noted too.
    auto* side = new CommandNotingSide;
    Android::Instance().side.reset(side);
    Boot();
    ASSERT_TRUE(RunUntil([] { return IsShown("CG UI/Dialog/Left"); }, frame));
    RunFor(5);
    // After five seconds of a held dialog there is still no start screen, login command or server
    // connection. The skip releases them, and the count of 1 shows that login is not sent twice.
    EXPECT_FALSE(UIManager::Instance().IsShow(WindowName::StartView));
    EXPECT_EQ(Global::Instance().CurrentSceneState(), 0);
    EXPECT_LT(Global::Instance().loadStep, 2) << "the resource groups wait";
    EXPECT_THAT(side->commands, testing::Not(testing::Contains("sdkcmd_login")));
    EXPECT_EQ(server.Game().CountConnections(), 0);

    Tap("CG UI/Skip/Button");
    ASSERT_TRUE(AwaitScene("MC_b_d"));
    EXPECT_EQ(std::ranges::count(side->commands, "sdkcmd_login"), 1);
}

TEST_F(CutScene, AFirstRunWhoseCutSceneCannotLoadGoesOnWithoutIt) {
    // With the scene file gone, boot logs one error and shows the start screen. enterCG still
    // becomes 1, so the next run does not try again.
    std::filesystem::remove(options.packageFolder / "Builtin/Scenes/CG.json");
    Boot();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"CG\"")));
    EXPECT_TRUE(UIManager::Instance().IsShow(WindowName::StartView));
    ASSERT_TRUE(RunUntil([] { return Global::Instance().isFinish; }));
    EXPECT_EQ(Preferences::Instance().GetInt("enterCG"), 1);
}

TEST_F(CutScene, ALaterRunGoesStraightToTheStartScreen) {
    Preferences::Instance().SetInt("enterCG", 1);
    Boot();
    RunFrames(3);
    EXPECT_NE(SceneLoader::Instance().CurrentName(), "CG");
    ASSERT_TRUE(RunUntil([] { return Global::Instance().isFinish; }));
}

} // namespace

} // namespace tarnwick
