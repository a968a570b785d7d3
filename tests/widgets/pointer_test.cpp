#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "support/widgets/widget_fixture.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_settings.h"
#include "widgets/input/event_listener.h"
#include "widgets/input/pointer_router.h"
#include "widgets/sprites/sprite_widget.h"

namespace tarnwick {

namespace {

class Pointer : public WidgetFixture {
protected:
    Pointer() {
        WidgetSettings::Instance().playSound = [this](const std::string& name) { Note(name); };
        WidgetSettings::Instance().announceClick = [this](SceneObject&) { Note("told"); };
    }

    EventListener& BuildButton() {
        Build(R"({"name": "Button", "components": {"EventListener": {}, "PressScale": {},
            "SpriteWidget": {"size": [40, 40], "collider": true}}})");
        return Get<EventListener>("Button");
    }

    void Note(const std::string& word) { notes += (notes.empty() ? "" : " ") + word; }
    std::string TakeNotes() { return std::exchange(notes, {}); }

    auto Noting(const char* word) {
        return [this, word](auto&&...) { Note(word); };
    }

    std::string notes;
};

TEST_F(Pointer, ReachesTheTopmostThatShows) {
    Build(
        R"({"name": "High", "components": {"Widget": {"size": [20, 20], "depth": 1, "collider": true}}},
        {"name": "Low", "components": {"Widget": {"size": [100, 100], "collider": true}}},
        {"name": "P", "position": [30, 0], "components": {"Panel": {"clipping": "Soft", "clipSize": [20, 20]}},
         "children": [{"name": "Clipped", "components": {"BoxCollider": {"size": [200, 200, 0]}}}]})");
    const auto nameAt = [&](float x) {
        const auto hit = PointerCamera::Pick(OnScreen({x, 0}));
        return hit ? hit->object->Name() : "nothing";
    };
    const std::pair<float, const char*> cases[] = {
        {0, "High"}, {15, "Low"}, {30, "Clipped"}, {60, "nothing"}};
    for (auto [x, name] : cases) {
        EXPECT_EQ(nameAt(x), name);
        Gestures::MouseMove(OnScreen({x, 0}));
        RunFrames();
        EXPECT_EQ(PointerRouter::Instance().IsOverInterface(), x < 50);
    }
    Get<Panel>("P").SetAlpha(0);
    EXPECT_EQ(nameAt(30), "Low");
}

TEST_F(Pointer, OnlyAHandledClickSoundsAndIsAnnounced) {
    EventListener& listener = BuildButton();
    const auto click = [&] {
        Click("Button");
        return TakeNotes();
    };
    listener.onParamPress = [&](SceneObject&, bool isDown, const std::any&) {
        Note(isDown ? "down" : "up");
    };
    EXPECT_EQ(click(), "down up");

    listener.onParamPress = nullptr;
    listener.parameter = std::string("gems");
    listener.onParamClick = [&](SceneObject&, const std::any& value) {
        Note(any_cast<std::string>(value));
    };
    EXPECT_EQ(click(), "sfx_ui_click told gems");

    listener.onClick = Noting("plain");
    listener.onParamDoubleClick = Noting("double");
    Get<SpriteWidget>("Button").soundType = ClickSound::None;
    EXPECT_EQ(click(), "told plain");
    EXPECT_EQ(click(), "told plain double");
    EXPECT_EQ(click(), "told plain");
    RunFor(0.5);
    EXPECT_EQ(click(), "told plain");
}

TEST_F(Pointer, DragSendsItsEventsInOrderAndNoClick) {
    EventListener& listener = BuildButton();
    listener.onClick = Noting("click");
    listener.onParamDragStart = Noting("start");
    listener.onDrag = [&](SceneObject&, Vector2 delta) { Note(fmt::format("{}", delta.x)); };
    listener.onParamDrag = Noting("unheard");
    listener.onParamDragOut = Noting("out");
    listener.onDragEnd = Noting("end");
    listener.onParamDragEnd = Noting("also");
    const Subscription starts = PointerRouter::Instance().dragStarted.Connect(Noting("("));
    const Subscription ends = PointerRouter::Instance().dragEnded.Connect(Noting(")"));

    Drag("Button", {32, 0}, 4);
    EXPECT_EQ(TakeNotes(), "( start 16 8 out 8 ) end also");
    Drag("Button", {8, 0});
    EXPECT_EQ(TakeNotes(), "sfx_ui_click told click");

    listener.onDragStart = [](SceneObject& object) { object.DestroyNow(); };
    Drag("Button", {32, 0}, 4);
    EXPECT_EQ(TakeNotes(), "( )");
}

TEST_F(Pointer, HandlersMayReplaceThemselvesOrDestroyTheirObject) {
    EventListener& listener = BuildButton();
    listener.onClick = [&, word = std::string(40, 'x')](SceneObject&) {
        listener.onClick = [](SceneObject& object) { object.DestroyNow(); };
        notes = word;
    };
    listener.onDoubleClick = Noting("double");
    Click("Button");
    EXPECT_EQ(TakeNotes(), std::string(40, 'x'));
    Click("Button");
    EXPECT_EQ(TakeNotes(), "sfx_ui_click told");
    EXPECT_FALSE(built->FindChild("Button"));
}

TEST_F(Pointer, HeldButtonShrinksButKeepsItsTouchArea) {
    WidgetSettings::Instance().defaultPressScale = Vector3(0.5f);
    SceneObject& button = BuildButton().Owner();
    const auto expectScale = [&](float scale) {
        RunFor(0.1);
        EXPECT_EQ(button.GetNode().LocalScale().x, scale);
        EXPECT_EQ(Get<BoxCollider>("Button").Size().x * scale, 40);
    };
    Gestures::MouseDown(OnScreen({}));
    expectScale(0.5f);
    Gestures::MouseUp(OnScreen({}));
    expectScale(1);

    Gestures::MouseDown(OnScreen({}));
    expectScale(0.5f);
    button.SetActive(false);
    expectScale(1);
}

TEST_F(Pointer, SecondFingerAndCancelledTouchDoNotClick) {
    BuildButton().onClick = Noting("click");
    using enum InputEvent::Type;
    const std::pair<InputEvent::Type, int> touches[] = {{TouchBegin, 1}, {TouchBegin, 2},
                                                        {TouchEnd, 2},   {TouchCancel, 1},
                                                        {TouchBegin, 3}, {TouchEnd, 3}};
    for (auto [type, finger] : touches) {
        Input::Instance().Feed({.type = type, .position = OnScreen({}), .finger = finger});
        RunFrames();
    }
    EXPECT_EQ(TakeNotes(), "sfx_ui_click told click");
}

} // namespace

} // namespace tarnwick
