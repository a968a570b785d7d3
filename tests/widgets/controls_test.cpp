/*
 * Drives sliders, toggles, scroll views and text inputs with simulated gestures and checks their
 * values, positions and drawn pixels. Every test builds its controls from a template and finds
 * them by path. Scrolling and Typing build theirs in the constructor, so their tests start from a
 * ready list or a field that has already been clicked. Effects that take time, such as coasting
 * and springs, need frames to run before they are checked.
 */
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "support/engine/pixels.h"
#include "support/widgets/widget_fixture.h"
#include "widgets/controls/panel_spring.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/slider.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/core/panel.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

using Controls = WidgetFixture;

TEST_F(Controls, SliderFollowsThePointerAndShowsItsValue) {
    Build(
        R"({"name": "S", "components": {"Slider": {"steps": 5}, "Widget": {"size": [100, 20], "collider": true}},
        "children": [{"name": "Thumb"}, {"name": "Foreground", "components":
            {"SpriteWidget": {"atlas": "Test", "sprite": "White", "anchor": "Parent"}}}]})");
    auto& slider = Get<Slider>("S");
    std::vector<float> values;
    slider.onChange.Add([&] { values.push_back(slider.Value()); });
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1. The press in the middle gives 0.5, and the end at
    // -22 is 28 of 100 from the left, which snaps to 0.25. Thumb and foreground edge then lie at
    // -50 + 25 = -25.
    Drag("S", {-22, 0});
    EXPECT_THAT(values, testing::ElementsAre(0.5f, 0.25f));
    EXPECT_NEAR(slider.thumb->LocalPosition().x, -25, 0.01);
    EXPECT_THAT(PixelAt({-27, 0}), IsColor(Color::white));
    EXPECT_THAT(PixelAt({-23, 0}), IsColor(Color::black));

    slider.SetValue(NAN);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Controls, TogglesFlipAloneAndExcludeEachOtherInAGroup) {
    Build(R"({"name": "A", "position": [-50, 0], "children": [{"name": "Checkmark"}], "components":
            {"Toggle": {"group": 1, "value": true}, "Widget": {"size": [20, 20], "collider": true}}},
        {"name": "B", "components": {"Toggle": {"group": 1}, "Widget": {"size": [20, 20], "collider": true}}},
        {"name": "C", "position": [50, 0], "components": {"Toggle": {}, "Widget": {"size": [20, 20], "collider": true}}})");
    // Each click starts from the state that the one before left, with A on at first. A second
    // click on B cannot switch it off, since its group keeps one on; C has no group and flips
    // freely.
    const std::pair<const char*, const char*> cases[] = {
        {"B", "B"}, {"B", "B"}, {"C", "BC"}, {"A", "AC"}, {"C", "A"}};
    for (auto [clicked, expected] : cases) {
        Click(clicked);
        std::string on;
        for (const char* name : {"A", "B", "C"}) on += Get<Toggle>(name).Value() ? name : "";
        EXPECT_EQ(on, expected);
        EXPECT_EQ(built->FindChild("A/Checkmark")->IsActive(), on.starts_with('A'));
    }
}

/// A window 100 high over content 500 high, and a bar beside it.
class Scrolling : public WidgetFixture {
protected:
    // The row's top starts at 50, the window's upper edge, so the content can move by 500 - 100 =
    // 400.
    Scrolling() {
        Build(
            R"({"name": "List", "components": {"Panel": {"clipping": "Soft", "clipSize": [100, 100]},
                "ScrollView": {"verticalBar": "/Bar"}},
            "children": [{"name": "Row", "position": [0, 50], "components":
                {"Widget": {"size": [100, 500], "pivot": "Top", "collider": true}, "ScrollDragger": {}}}]},
            {"name": "Bar", "position": [80, 0], "components": {"ScrollBar": {"foreground": "/Bar"},
                "Widget": {"size": [10, 100], "collider": true}}})");
    }

    ScrollView& View() { return Get<ScrollView>("List"); }
    float Offset() { return View().GetNode().LocalPosition().y; }
    // Takes a point and not a path, because the row reaches from 50 down to -450 and its middle is
    // off the screen.
    void Swipe(Vector2 from, Vector2 by) {
        Gestures::Drag(
            OnScreen(from), by, [this] { RunFrames(); }, 4);
    }
};

TEST_F(Scrolling, FollowsADragOnItsAxisThenCoastsAndSpringsBack) {
    // Without momentum the content stops where the pointer leaves it. The 30 sideways are dropped,
    // and 60 of the 400 gives the bar 0.15.
    View().hasMomentum = false;
    Swipe({}, {30, 60});
    RunFor(1);
    EXPECT_THAT(View().GetNode().LocalPosition(), IsNear(Vector3(0, 60, 0), 0.01f));
    EXPECT_NEAR(Get<ScrollBar>("Bar").Value(), 0.15, 0.001);

    View().hasMomentum = true;
    Swipe({}, {0, 90});
    float farthest = 0;
    // Reads the offset before each frame, to catch the moment when the content has coasted past
    // its end at 400 and not yet sprung back.
    for (int frame = 0; frame < 150; ++frame, RunFrames()) farthest = std::max(farthest, Offset());
    EXPECT_GT(farthest, 401);
    EXPECT_NEAR(Offset(), 400, 0.01);
}

TEST_F(Scrolling, ResistsOrRefusesAPullPastItsStart) {
    Swipe({}, {0, -80});
    // Past the start the content gives way by only about half of the 80 pulled.
    EXPECT_NEAR(Offset(), -42, 10);
    RunFor(1);
    EXPECT_NEAR(Offset(), 0, 0.01);

    View().isElastic = false;
    Swipe({}, {0, -80});
    // No frames are run for a spring here: an inelastic view must not have moved at all.
    EXPECT_NEAR(Offset(), 0, 0.01);
}

TEST_F(Scrolling, WheelBarAndSpringMoveTheContent) {
    Gestures::Wheel(OnScreen({}), -1);
    RunFor(1);
    EXPECT_NEAR(Offset(), 120, 0.01);
    // At 120 of 400 the bar stands at 0.3. Its thumb is a fifth of the 100, so it can travel 80
    // and its middle lies at 50 - 24 - 10 = 16, where this press lands. Moving down 40 adds half
    // the range: 120 + 200 = 320.
    Swipe({80, 16}, {0, -40});
    EXPECT_NEAR(Offset(), 320, 0.1);

    PanelSpring::Begin(View().Owner(), {0, 10, 0}, 8);
    RunFor(2);
    EXPECT_EQ(Offset(), 10);
    // The content rose by 10 while the window kept its place on the screen, so in the panel's own
    // coordinates the window sank by 10.
    EXPECT_NEAR(Get<Panel>("List").Window().Center().y, -10, 0.01);
}

TEST_F(Scrolling, DragOutlivesTheRowThatBeganIt) {
    int finishes = 0;
    // Switches off the dragger that is reporting the start. The view must carry on with the drag
    // and still finish it exactly once.
    View().onDragStarted = [&] { Get<ScrollDragger>("List/Row").SetEnabled(false); };
    View().onDragFinished = [&] { ++finishes; };
    View().hasMomentum = false;
    Swipe({}, {0, 60});
    EXPECT_NEAR(Offset(), 60, 0.01);
    EXPECT_EQ(finishes, 1);
}

class Typing : public WidgetFixture {
protected:
    Typing() {
        Build(R"({"name": "Field", "components": {"TextInput": {"placeholder": "Name"},
            "Label": {"size": [160, 40], "alignment": "Left", "collider": true}}})");
        Click("Field");
    }

    TextInput& Field() { return Get<TextInput>("Field"); }

    // Runs a frame first, so that the label has taken over the latest input.
    std::string Shown() {
        RunFrames();
        return Get<Label>("Field").Text();
    }
};

TEST_F(Typing, EditsAtTheCaretAndThroughTheClipboard) {
    using namespace Gestures;
    Type("a😀c");
    PressKey(Key::Left);
    // One Backspace removes the whole emoji, though it takes two UTF-16 units. The typed "[b]"
    // then shows as text and not as a tag.
    PressKey(Key::Backspace);
    Type("[b]");
    EXPECT_EQ(Shown(), "a[b]c");

    // The caret stands after "a[b]", so this selects those four characters; cutting leaves "c",
    // and they are pasted after it.
    PressKey(Key::Home, Key::Shift);
    PressKey(Key::X, Key::Control);
    PressKey(Key::End);
    PressKey(Key::V, Key::Control);
    EXPECT_EQ(Shown(), "ca[b]");

    RunFor(0.5);
    // Starts just inside the label's left edge at -80 and selects "ca", which the "x" replaces.
    // The name needs its namespace because the fixture's own Drag hides it.
    Gestures::Drag(OnScreen({-79, 0}), {33, 0}, [this] { RunFrames(); });
    Type("x");
    EXPECT_EQ(Shown(), "x[b]");
}

TEST_F(Typing, ComposedTextIsShownButIsNoValueUntilItIsDone) {
    int changes = 0;
    Field().onChange.Add([&] { ++changes; });
    Input::Instance().Feed({.type = InputEvent::Type::Composition, .text = "cheng"});
    // While text is being composed, Enter must neither submit nor commit it.
    Gestures::PressKey(Key::Enter);
    EXPECT_EQ(Shown(), "cheng");
    EXPECT_EQ(Field().Value(), "");
    Gestures::Type("城");
    EXPECT_EQ(Shown(), "城");
    EXPECT_EQ(changes, 1);
}

TEST_F(Typing, LimitsValidatesHidesAndScrolls) {
    // Too long for the 160 of width: the view follows the caret, which is at the end now and at
    // the start after Home.
    Field().SetValue("the start of a text that ends here");
    EXPECT_THAT(Shown(), testing::AllOf(testing::EndsWith("here"),
                                        testing::Not(testing::HasSubstr("start"))));
    Gestures::PressKey(Key::Home);
    EXPECT_THAT(Shown(), testing::StartsWith("the start"));

    Field().characterLimit = 3;
    // The limit counts UTF-16 units: the emoji would be the third and fourth, so it is dropped
    // whole and not cut in half.
    Field().SetValue("ab😀");
    EXPECT_EQ(Field().Value(), "ab");
    Field().validation = InputValidation::Integer;
    Field().isPassword = true;
    // The "x" and the second minus are refused, which leaves "-123", and the limit cuts that to
    // three.
    Field().SetValue("-1x-23");
    EXPECT_EQ(Field().Value(), "-12");
    EXPECT_EQ(Shown(), "•••");
}

TEST_F(Typing, EnterSubmitsAndAPressElsewhereOnlyLeaves) {
    Field().onSubmit.Add([&] { built->DestroyNow(); });
    Gestures::ClickAt({1, 1});
    Gestures::Type("unheard");
    Gestures::PressKey(Key::Enter);
    // Had Enter submitted, the handler would have destroyed the field, and there would be no
    // placeholder to read.
    EXPECT_EQ(Shown(), "Name");

    Click("Field");
    // The handler destroys the field in the midst of its own event, and the typing after it must
    // cope with a field that is gone.
    Gestures::PressKey(Key::Enter);
    Gestures::Type("late");
    RunFrames();
    EXPECT_FALSE(built);
}

} // namespace

} // namespace tarnwick
