/*
 * Feeds events to the shared Input, runs a frame and checks what it reports for that frame. Events
 * fed before the same frame are taken together, so a press and its release both show. Presses,
 * wheel and text last for one frame, while held keys and touches carry over into the next, which
 * is why each test is a sequence of frames that build on each other.
 */
#include "engine/input/input.h"

#include "support/engine/engine_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Type = InputEvent::Type;

struct InputTest : EngineFixture {
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) input.Feed(event);
        RunFrames();
    }

    static InputEvent Finger(Type type, int finger, Vector2 position) {
        return {.type = type, .position = position, .finger = finger};
    }

    std::vector<Touch> Touches() const { return {input.Touches().begin(), input.Touches().end()}; }

    Input& input = Input::Instance();
};

TEST_F(InputTest, WhatHappensWithinAFrameIsAllSeenForThatFrameAlone) {
    // Button 1 goes down and up within the frame, so it is pressed and released but not held.
    // Button 7 is not one that Input tracks and must do no harm.
    Frame({{Type::MouseDown, {10, 20}, 1},
           {Type::MouseUp, {12, 20}, 1},
           {Type::MouseDown, {12, 20}, 7},
           {.type = Type::Wheel, .wheel = 2},
           {.type = Type::KeyDown, .key = Key::A},
           {.type = Type::Composition, .text = "ni"},
           {.type = Type::Text, .text = "你"}});
    EXPECT_TRUE(input.WasButtonPressed(1) && input.WasButtonReleased(1) && !input.IsButtonHeld(1));
    EXPECT_TRUE(input.WasKeyPressed(Key::A));
    EXPECT_FALSE(input.IsButtonHeld(7));
    // Event 3 is the wheel, which was fed without a position and takes the last one of the mouse.
    EXPECT_EQ(input.Events()[3].position, Vector2(12, 20));
    EXPECT_EQ(input.WheelDelta(), 2);
    // The finished text ends the composition, so nothing is left of "ni".
    EXPECT_EQ(input.Text() + input.Composition(), "你");

    // Key A was never let go, so this second KeyDown is a repeat.
    Frame({{.type = Type::KeyDown, .key = Key::A}});
    EXPECT_TRUE(input.IsKeyHeld(Key::A) && !input.WasKeyPressed(Key::A)) << "a repeat is no press";
    EXPECT_FALSE(input.WasButtonPressed(1));
    EXPECT_EQ(input.Events().size(), 1u);
    EXPECT_EQ(input.WheelDelta(), 0);
    EXPECT_EQ(input.Text(), "");
}

TEST_F(InputTest, TouchesShowEveryPhaseAndTheFirstActsAsTheMouse) {
    using enum TouchPhase;
    const Vector2 none;
    Frame({Finger(Type::TouchBegin, 4, {10, 10})});
    EXPECT_THAT(Touches(), ElementsAre(FieldsAre(4, Began, Vector2(10, 10), none)));
    EXPECT_TRUE(input.WasButtonPressed(0));

    // Finger 9 begins and ends within one frame. It shows as Began now, and its Ended waits for
    // the next frame, so that code which looks once a frame misses neither.
    Frame({Finger(Type::TouchMove, 4, {15, 10}), Finger(Type::TouchBegin, 9, {50, 50}),
           Finger(Type::TouchEnd, 9, {50, 50})});
    EXPECT_THAT(Touches(), ElementsAre(FieldsAre(4, Moved, Vector2(15, 10), Vector2(5, 0)),
                                       FieldsAre(9, Began, Vector2(50, 50), none)));
    EXPECT_TRUE(input.IsButtonHeld(0));
    // The mouse stays with finger 4, although finger 9 touched later.
    EXPECT_EQ(input.MousePosition(), Vector2(15, 10));

    Frame();
    EXPECT_THAT(Touches(), ElementsAre(FieldsAre(4, Stationary, Vector2(15, 10), none),
                                       FieldsAre(9, Ended, Vector2(50, 50), none)));

    // A cancelled touch has to release the mouse button as well, or it would stay held.
    Frame({Finger(Type::TouchCancel, 4, {15, 10})});
    EXPECT_THAT(Touches(), ElementsAre(FieldsAre(4, Canceled, Vector2(15, 10), none)));
    EXPECT_TRUE(input.WasButtonReleased(0));
    Frame();
    EXPECT_TRUE(Touches().empty());
}

} // namespace
} // namespace tarnwick
