/*
 * Drives the sample game through its views and scenes and checks the visible results: flying
 * icons, sparks, a blurred backdrop, a web page, a translated mail, story shots and the log
 * console. The tests log in first, except the one that loads the tools scene by itself and the one
 * that must stay on the loading view. After a click or message they advance frames by count, by
 * seconds or until a condition holds, then read singletons, the scene tree or the log. Because
 * effects pass with time, the lengths of these waits are part of what is checked. Pictures are
 * captured along the way for a person, and no check reads them.
 */
#include "base/files.h"
#include "base/image.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/devtools/log_console.h"
#include "client/fx/rewards/item_harvest_manager.h"
#include "client/fx/rewards/resource_harvest_manager.h"
#include "client/scene/states/anim_scene_state.h"
#include "client/ui/lists/scroll_item.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/device/device.h"
#include "engine/loop/application.h"
#include "engine/overlay/overlay.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/client/sample_fixture.h"
#include "support/client/shown_views.h"
#include "support/widgets/gestures.h"
#include "widgets/core/widget.h"
#include "widgets/sprites/sprite_widget.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

struct SampleEffects : SampleFixture {
    SampleEffects() : SampleFixture({.width = 1280, .height = 720}) {}

    /// Kept beside the test's files, for a person to look at.
    void Capture(const std::string& name) {
        WriteWholeFile(folder / (name + ".png"), Graphics::ReadScreen().EncodePng());
        // The variable names a second folder that receives a copy under the same file name. When
        // it is unset, getenv returns null and just the copy in the test's folder is written. No
        // frame runs between the two reads of the screen, so both copies show the same moment.
        if (const char* keep = std::getenv("TARNWICK_KEEP_CAPTURES")) {
            WriteWholeFile(std::filesystem::path(keep) / (name + ".png"),
                           Graphics::ReadScreen().EncodePng());
        }
    }
};

TEST_F(SampleEffects, CollectedGoldFliesFromTheBuildingToItsCounter) {
    LogIn();
    ClickInView("MainView/Screens/MenuCollect");
    ASSERT_TRUE(RunUntil([] { return ResourceHarvestManager::Instance().IconCount() > 0; }));
    // 50 gold of a store of 100: trunc(sqrt(225 / 2)) coins.
    EXPECT_EQ(ResourceHarvestManager::Instance().IconCount(), 10u);
    // The picture is taken 0.8 seconds into the flight, while icons should still be on their way.
    // The three seconds after it are the time allowed for the last icon to arrive and be taken off
    // the count.
    RunFor(0.8);
    Capture("collect");
    RunFor(3);
    EXPECT_EQ(ResourceHarvestManager::Instance().IconCount(), 0u);
}

TEST_F(SampleEffects, GoldCollectedAwayFromTheCastleAndAfterAReturnIsCounted) {
    LogIn();
    const auto gold = [] {
        return ViewObject("MainView/Resources/gold/Amount").GetComponent<Label>()->Text();
    };
    // The map comes first, so that the second pass enters the castle as a return from elsewhere.
    // On the map the amount has to change without icons, and in the castle icons have to fly
    // again.
    for (const auto& [state, scene, flies] : {std::tuple{3, "Map", false}, {2, "MC_b_d", true}}) {
        SCOPED_TRACE(scene);
        RunLua(fmt::format("LuaDBHelper.SetSceneState({})", state));
        ASSERT_TRUE(AwaitScene(scene));
        RunFrames(2);
        // Read after the scene has settled and right before the click, so a later difference comes
        // from this collection and not from the previous pass or the scene change.
        const std::string before = gold();
        ClickInView("MainView/Screens/MenuCollect");
        ASSERT_TRUE(RunUntil([&] { return gold() != before; }));
        // Looked at in the moment the amount changes. In the castle some icons must therefore
        // still be in flight when the counter first moves, so a counter that waited for the last
        // icon would fail here.
        EXPECT_EQ(ResourceHarvestManager::Instance().IconCount() > 0, flies);
    }
}

TEST_F(SampleEffects, SparksDrawOverTheirButtonAndUnderItsCaption) {
    LogIn();
    // Gives the emitter a second to fill up. The check for more than ten particles below depends
    // on this time.
    RunFor(1);
    Capture("sparkle");
    const Ref<ParticleSystem> sparks =
        ViewObject("MainView/Screens/MenuWheels").GetComponentInTree<ParticleSystem>();
    ASSERT_TRUE(sparks);
    EXPECT_GT(sparks->Particles().size(), 10u);
    const int sparkQueue =
        sparks->Owner().GetComponent<ParticleRenderer>()->SharedMaterial()->RenderQueue();
    // A widget without a render queue counts as 0. A caption that was never given a queue would
    // then fail the last comparison, as 0 cannot exceed the sparks' queue.
    const auto QueueOf = [](std::string_view path) {
        return ViewObject(path).GetComponent<Widget>()->RenderQueue().value_or(0);
    };
    // In the icon's queue, after it; the caption's comes next.
    EXPECT_EQ(sparkQueue, QueueOf("MainView/Screens/MenuWheels/Icon"));
    EXPECT_GT(QueueOf("MainView/Screens/MenuWheels/Label"), sparkQueue);
}

TEST_F(SampleEffects, SettingsOpenOverABlurredPictureOfTheCastle) {
    LogIn();
    ClickInView("MainView/Screens/MenuSettings");
    RunFor(0.5);
    Capture("blur");
    const Ref<Texture> blurred =
        ViewObject("SettingsView/Blur").GetComponent<TextureWidget>()->MainTexture();
    ASSERT_TRUE(blurred);
    // Neighbouring pixels of a blurred picture hardly differ.
    const Image pixels = blurred->ReadPixels();
    // Walks the middle row and keeps the largest step in green between neighbours. With greens of
    // 100, 120 and 90 the steps are 20 and 30, so steepest ends at 30 and passes, whereas one hard
    // edge of 40 or more anywhere in the row fails.
    int steepest = 0;
    for (int x = 1; x < pixels.width; ++x) {
        const int y = pixels.height / 2;
        steepest = std::max(steepest, std::abs(pixels.At(x, y).g - pixels.At(x - 1, y).g));
    }
    EXPECT_LT(steepest, 40);
}

// The reminder is written to the log when the application is paused, so one frame after SetPaused
// is enough to find it. The count of exactly 1 also catches a reminder scheduled twice. The pause
// is lifted again before the test ends, with a frame to take effect.
TEST_F(SampleEffects, APauseSchedulesTheTreasuryReminder) {
    LogIn();
    Application::Instance().SetPaused(true);
    RunFrames(1);
    EXPECT_EQ(CountLogged("添加本地推送 title = The treasury is full ,body = Steward, your gold is "
                          "waiting to be collected. ,delay = 00:10:00"),
              1);
    Application::Instance().SetPaused(false);
    RunFrames(1);
}

TEST_F(SampleEffects, HelpOpensItsPageInTheSystemsBrowser) {
    LogIn();
    ClickInView("MainView/Screens/MenuSettings");
    RunFrames(3);
    ClickInView("SettingsView/Center/Sound/Help");
    // The page's view does not open within a fixed number of frames, so the test waits for it
    // before reading the address.
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().IsShow("WebView"); }));
    RunFor(0.5);
    Capture("webview");
    EXPECT_THAT(ViewText("WebView/Center/Address"),
                testing::HasSubstr("/SDKFAQ/index.html?gameCode=tusko&language=en-US&userId="));
    // Open hands the address to the system and closes the view, which is why both the logged
    // address and the missing view are checked after the same click.
    ClickInView("WebView/Center/Open");
    RunFrames(3);
    EXPECT_EQ(CountLogged("OpenUrl===" + server.Http().Url() + "help/SDKFAQ/index.html"), 1);
    EXPECT_FALSE(UIManager::Instance().IsShow("WebView"));
}

TEST_F(SampleEffects, AMailIsTranslatedByTheService) {
    LogIn();
    ClickInView("MainView/Screens/MenuMail");
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().IsShow("MailView"); }));
    RunFrames(3);
    // The list's own children are scroll items, and the mail's widgets sit below the child named
    // Item. The button and the body are both looked up from there, so they belong to the same
    // mail.
    SceneObject& first =
        *ViewObject("MailView/List").GetComponentInTree<ScrollItem>()->Owner().FindChild("Item");
    Gestures::ClickAt(Gestures::ScreenPointOf(*first.FindChild("Actions/Translate")));
    const Ref<Label> body = first.FindComponent<Label>("Body");
    // The reply arrives some frames after the click. The marker in the body shows that the text
    // came from the translation service, and the request count at the end shows that one click
    // asked it once.
    ASSERT_TRUE(RunUntil([&] { return body->Text().find("[zh-cn] ") != std::string::npos; }));
    RunFrames(2);
    Capture("mail");
    EXPECT_EQ(server.Http().CountRequests("translate"), 1);
}

TEST_F(SampleEffects, TheCastleRunsTheTriggerGraphOfItsBundle) {
    LogIn();
    EXPECT_EQ(CountLogged("OnCastleEnter: The keep's gates stand open."), 1);
}

TEST_F(SampleEffects, TheToolsSceneCarriesTheDeveloperComponentsAndTheirButtons) {
    // On its own, as a developer opens it: the client's start would move on to the login scene.
    ASSERT_TRUE(SceneLoader::Instance().Load("Tools"));
    RunFrames(3);
    // Finds an overlay button by its caption, clicks it and gives the tool four frames to act. The
    // assertion inside leaves just this lambda, so after a missing button the test is marked as
    // failed but goes on to its next step.
    const auto Press = [this](std::string_view label) {
        const auto button = Overlay::Instance().FindButton(label);
        ASSERT_TRUE(button) << label;
        Gestures::ClickAt(*button);
        RunFrames(4);
    };
    Press("生成寻路节点");
    EXPECT_EQ(Device::Instance().Clipboard(), "1,2;2,1,3;3,2");
    Press("初始化创建节点");
    EXPECT_EQ(World::Instance().Find("ServerRing/Dots")->GetNode().ChildCount(), 8);
    Capture("tools");
}

TEST_F(SampleEffects, TheStoryScenePlaysItsShotsUnderThePreface) {
    LogIn();
    UIManager::Instance().HideAll();
    ASSERT_TRUE(SceneLoader::Instance().Load("Anim"));
    RunFrames(2);
    World::Instance().Find("Main")->GetComponent<AnimSecneLogic>()->Init();
    // Tells the running shot by its camera: the lowest number from 1 to 6 whose object is found,
    // or 0 when there is none. Camera 1 sits under MiniMap and the others under Home, so 3 is
    // looked up as "Main/Home/Camera3".
    const auto Shot = [] {
        for (int n = 1; n <= 6; ++n) {
            if (World::Instance().Find(
                    fmt::format("Main/{}/Camera{}", n == 1 ? "MiniMap" : "Home", n)))
                return n;
        }
        return 0;
    };
    // Two seconds of shot 1 pass before the jump, so its timer is already well advanced. If that
    // timer lived on, it could end shot 2 early, which the check two seconds after the jump would
    // show.
    RunFor(2);
    EXPECT_EQ(Shot(), 1);
    Capture("story");

    // A jump gives the new shot its whole length: the timer of the shot it left ends nothing.
    World::Instance().Find("Main")->GetComponent<AnimSecneLogic>()->animControl->SetCurrentId(2);
    RunFor(2);
    EXPECT_EQ(Shot(), 2);
    // Five seconds after the jump shot 2 has run out by itself, so its length lies between two and
    // five seconds.
    RunFor(3);
    EXPECT_EQ(Shot(), 3);
    RunFor(5);
    EXPECT_EQ(Shot(), 3) << "a shot that ends in dialog waits for its lines";
    // Shot 3 has outlasted the five seconds before this, so it is the completed lines that release
    // it, not the time.
    for (int line = 0; line < 5; ++line) Message::Instance().Send(MsgCMD::DialogComplete);
    RunFor(1);
    EXPECT_EQ(Shot(), 4);
    RunFor(4);
    for (int line = 0; line < 2; ++line) Message::Instance().Send(MsgCMD::DialogComplete);
    // The next check finds shot 6 directly; shot 5 has come and gone within the waits since shot
    // 4.
    RunFor(4);
    EXPECT_EQ(Shot(), 6);
    for (int line = 0; line < 2; ++line) Message::Instance().Send(MsgCMD::DialogComplete);
    // No frame runs between the messages and this check, so the end has to be logged while the
    // message is being sent.
    EXPECT_EQ(CountLogged("跳转场景"), 1);
    Message::Instance().Send(MsgCMD::DialogComplete);
    EXPECT_EQ(CountLogged("跳转场景"), 2) << "the end is reported again, and nothing else changes";
    EXPECT_EQ(Shot(), 6);
}

TEST_F(SampleEffects, FifteenClicksOnTheLoadingLogoOpenTheLogConsole) {
    // Booting without logging in leaves the client at the loading view, where the logo is.
    Boot();
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().IsShow("LoadingView"); }));
    const Ref<SceneObject> looper = Global::Instance().gameLooper;
    const auto ClickLogo = [this] {
        ClickInView("LoadingView/Center/Logo");
        RunFrames(1);
    };
    // One click short of the fifteen. The console may by then be absent or present but disabled,
    // and either is accepted; the fifteenth click must make it present and enabled.
    for (int i = 0; i < 14; ++i) ClickLogo();
    const Ref<LogConsole> early = looper->GetComponent<LogConsole>();
    EXPECT_TRUE(!early || !early->IsEnabled());
    ClickLogo();
    RunFrames(3);
    ASSERT_TRUE(looper->GetComponent<LogConsole>());
    EXPECT_TRUE(looper->GetComponent<LogConsole>()->IsEnabled());
    Capture("console");
}

TEST_F(SampleEffects, AWonPrizeFliesToTheResultAndItsCardIntoTheBag) {
    LogIn();
    ClickInView("MainView/Screens/MenuWheels");
    // The wheel's view needs to be shown, and then to run a few frames, before its Start button is
    // clicked.
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().IsShow("WheelView"); }));
    RunFrames(3);
    ClickInView("WheelView/Board/Start");
    ASSERT_TRUE(RunUntil([] { return ItemHarvestManager::Instance().FlightCount() > 0; }, 0.05));
    // Catches the prize in the middle of its flight for the picture. The result text is already
    // expected at this point, while the flights may take three more seconds to finish.
    RunFor(0.4);
    Capture("prize");
    EXPECT_THAT(ViewText("WheelView/Result"), testing::StartsWith("You have won"));
    RunFor(3);
    EXPECT_EQ(ItemHarvestManager::Instance().FlightCount(), 0u);
}

} // namespace

} // namespace tarnwick
