/*
 * Swipes two rows sideways and checks when they open, close, take clicks and lock scrolling. Swipe
 * drags a row and then waits for its slide to end, whereas a bare Drag leaves the slide under way.
 * The rows share the open row and ScrollView.IsLock, so what happens to one affects the other.
 */
#include "support/client/scripted_widget_fixture.h"

namespace tarnwick {

namespace {

/// Two rows that slide by 80.
struct SwipeRows : ScriptedWidgetFixture {
    // The touch areas are 90 high and 100 apart, so a swipe on one row cannot touch the other.
    SwipeRows() {
        // B's touch area lies a little to the right of its middle.
        for (const auto& [name, y, x] : {std::tuple("A", 50, 0), {"B", -50, 30}}) {
            Build(name, fmt::format(R"({{"position": [0, {}], "children": [{{"name": "Item"}}],
                "components": {{"BoxCollider": {{"size": [400, 90, 0], "center": [{}, 0, 0]}},
                "DragItem": {{}}}}}})",
                                    y, x));
        }
        RunLua(R"(
            function SetUp(row, type, distance)
                row:GetComponent("DragItem"):Init(type, distance or 80, nil, row,
                    function(button) Note(button.name) end)
            end
            function X(row) return row.node:Find("Item").localPosition.x end
            DragItem.SetType(DragItemType.Friend)
            SetUp(A, DragItemType.Friend)
            SetUp(B, DragItemType.Friend))");
    }

    // A drag of 60 is less than the full slide of 80; the row covers the rest by itself during the
    // wait.
    void Swipe(const char* row, Vector2 by = {-60, 0}, int steps = 3) {
        Drag(Gestures::ScreenPointOf(row), by, steps);
        RunFor(0.25);
    }
};

TEST_F(SwipeRows, OneRowIsOpenAtATime) {
    RunLua("SetUp(B, DragItemType.Friend, 120)");
    Swipe("A");
    ExpectTrue({"X(A) == -80", "ScrollView.IsLock"});
    EXPECT_NEAR(Gestures::ScreenPointOf("A").x, screenCenter.x - 80, 0.01) << "its collider";
    // While A is open, a swipe on B only closes A. It takes another swipe to open B.
    Swipe("B");
    ExpectTrue({"X(A) == 0 and X(B) == 0", "not ScrollView.IsLock"});
    EXPECT_NEAR(Gestures::ScreenPointOf("A").x, screenCenter.x, 0.01);
    Swipe("B");
    ExpectTrue({"X(B) == -120"});
    Swipe("B", {60, 0});
    ExpectTrue({"X(B) == 0", "not ScrollView.IsLock"});
}

TEST_F(SwipeRows, AClickFirstClosesTheOpenRow) {
    Swipe("A");
    // The first click closes A and the second comes while A is still sliding, so neither reaches
    // the button.
    Click("B");
    Click("B");
    EXPECT_EQ(Notes(), "");
    RunFor(0.25);
    Click("B");
    EXPECT_EQ(Notes(), "B");
    ExpectTrue({"X(A) == 0"});
}

TEST_F(SwipeRows, WhatIsNoSwipe) {
    // With 22 units up for 60 across, the drag is too slanted to count.
    Swipe("A", {-60, 22});
    ExpectTrue({"X(A) == 0"});

    // Rows that may not slide, by their flag or their type, must still pass clicks on.
    RunLua("A:GetComponent('DragItem').isDrag = false SetUp(B, 77)");
    for (const char* row : {"A", "B"}) {
        Swipe(row);
        Click(row);
    }
    ExpectTrue({"X(A) == 0 and X(B) == 0"});
    EXPECT_EQ(Notes(), "A; B");
}

TEST_F(SwipeRows, ARowThatGoesAwayLeavesNothingOpenOrLocked) {
    // The row is switched off before its slide has ended, so nothing but the switching off can
    // release the lock.
    Drag(Gestures::ScreenPointOf("A"), {-60, 0}, 3);
    RunLua("A:SetActive(false) A:SetActive(true)");
    RunFor(0.25);
    ExpectTrue({"X(A) == 0", "not ScrollView.IsLock"});

    Swipe("A");
    // Switching off B closes A as well, at once and without a slide.
    RunLua("B:SetActive(false) B:SetActive(true)");
    ExpectTrue({"X(A) == 0", "not ScrollView.IsLock"});
    EXPECT_NEAR(Gestures::ScreenPointOf("A").x, screenCenter.x, 0.01) << "its own collider";

    Swipe("A");
    ExpectTrue({"X(A) == -80"});
    RunLua("A:DestroyNow()");
    ExpectTrue({"not ScrollView.IsLock"});
    // One swipe is enough to open B, so the destroyed row no longer counts as open.
    Swipe("B");
    ExpectTrue({"X(B) == -80"});
}

} // namespace

} // namespace tarnwick
