/*
 * Drives the sample game through simulated clicks and drags and checks the texts and script state
 * that follow. SetUp logs in before each test, so a test can go straight to the menu or the
 * battle. Open clicks a menu button and waits for its view, Click gives the scripts two frames to
 * react, and Wait lets longer animations play out.
 */
#include "base/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/client/sample_fixture.h"
#include "support/widgets/gestures.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

struct SampleLists : SampleFixture {
    void SetUp() override { LogIn(); }

    // Neither lookup is checked, so the object and its Label must exist before this is called.
    static std::string TextAt(std::string_view path) {
        return World::Instance().Find(path)->GetComponent<Label>()->Text();
    }

    void Click(const std::string& path) {
        Gestures::Click(path);
        RunFrames(2);
    }

    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on with its next
    // line.
    void Open(const std::string& button, const std::string& view) {
        Click("Screens/" + button);
        ASSERT_TRUE(RunUntil([&] { return bool(World::Instance().Find(view)); }));
        RunFrames(2);
    }

    /// In long frames, since each is drawn.
    void Wait(double seconds) {
        // The clock is moved by a step less frameTime because the frame that follows adds its own
        // share. Wait(0.3) thus takes three frames rather than many short ones; rounding in the
        // countdown can add one more.
        for (constexpr double step = 0.1; seconds > 0; seconds -= step) {
            Clock::Instance().Advance(step - frameTime);
            RunFrames();
        }
    }
};

TEST_F(SampleLists, EachScreenOpensFromTheMenuAndAnswers) {
    Open("MenuRank", "RankView");
    Click("Footer/Own");
    Wait(0.3);
    EXPECT_EQ(TextAt("Footer/Range"), "4214 to 4220 of 10000");
    Click("RankView/Back");

    Open("MenuNews", "NewsView");
    Click("NewsView/Previous");
    Wait(0.4);
    // The headline is looked up under the page now in view, since a search by name alone could
    // find that of another page.
    EXPECT_EQ(Eval("SceneObject.Find('Pager'):GetComponent('DragPage').CurrentPageTF:Find('"
                   "Headline'):GetComponent('Label').text"),
              "The pass is open");
    Click("NewsView/Back");

    Open("MenuCrests", "CrestView");
    Click("Carousel/Right");
    Wait(0.6);
    EXPECT_EQ(TextAt("CrestView/Name"), "The Sun");
    Click("CrestView/Back");

    Open("MenuWheels", "WheelView");
    Click("Spinner/Start");
    Click("Board/Start");
    Wait(8);
    // The prize flies to the result a step a frame, and these frames are long.
    Wait(4);
    EXPECT_THAT(TextAt("WheelView/Result"), testing::StartsWith("You have won"));
    EXPECT_TRUE(World::Instance().Find("Spinner/Start") && World::Instance().Find("Board/Start"));
}

TEST_F(SampleLists, AMailIsDeletedOnlyAfterASwipeAndItsLinkLeadsToTheMap) {
    Open("MenuMail", "MailView");
    RunLua("list = SceneObject.Find('MailView/List'):GetComponent('ScrollController')");
    // The point is taken while the row is closed, so the click before the swipe and the one after
    // it hit the same spot on the screen.
    const Vector2 deleteButton = Gestures::ScreenPointOf("MailRow/Delete");
    Click("MailRow/Delete");
    EXPECT_EQ(Eval("list.Length"), 6);

    Gestures::Drag(
        "MailRow", {-60, 0}, [this] { RunFrames(); }, 3);
    Wait(0.3);
    Gestures::ClickAt(deleteButton);
    RunFrames(2);
    ExpectTrue(
        {"list.Length == 5 and list:GetData(0).data == 'MailHarvest'", "not ScrollView.IsLock"});

    Click("MailView/Back");
    Open("MenuMail", "MailView");
    // The variable list still holds the controller fetched before the view was closed, so this
    // relies on reopening keeping that object. The rename gives the wanted row a path of its own.
    RunLua(R"(
        for _, item in ipairs(list.owner:GetComponentsInTree("ScrollItem")) do
            if item.data.data == "MailScout" then item.owner.name = "Scout" end
        end)");
    const Vector2 linkInBody(580, -24);
    // Clicks go to objects, and a link is only a stretch of text, so an empty object is placed
    // over it as a target.
    SceneObject& marker =
        SceneObject::Create("Link", World::Instance().Find("Scout/Item/Body")->GetNode());
    marker.GetNode().SetLocalPosition({linkInBody, 0});
    Click("Body/Link");
    ASSERT_TRUE(AwaitScene("Map"));
    RunFrames(2);
    EXPECT_NEAR(Eval("require('scenes.WorldMap').focus.x").AsInt(), 649, 1);
}

TEST_F(SampleLists, TheBossLosesBarsInTheBattle) {
    RunLua("SceneManager.GoToBattle(true)");
    ASSERT_TRUE(AwaitScene("Battlemap"));
    RunFrames(2);
    EXPECT_EQ(TextAt("Plate/Bar/Label"), "X5");
    Wait(16);
    // Texts are compared character by character, which orders counts of one digit: "X4" is less
    // than "X5".
    EXPECT_LT(TextAt("Plate/Bar/Label"), "X5");
}

} // namespace

} // namespace tarnwick
