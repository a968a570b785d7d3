/*
 * Tests two swipeable widgets, a pager and a ring of items, through drags, clicks and Lua calls.
 * Both reuse a few slot objects for a longer list and tell the scripts by callback when a slot
 * gets new content; the fixtures turn these callbacks into notes and tables. Notes() returns what
 * has gathered and empties it, so a check sees what happened since the last call. Settle gives a
 * turn time to finish before the state is read.
 */
#include "support/client/scripted_widget_fixture.h"
#include "widgets/input/pointer_router.h"

namespace tarnwick {

namespace {

/// Five pages, 600 wide.
struct Pager : ScriptedWidgetFixture {
    // Three slots serve five pages. The callback gets a slot with its new and old page, where -1
    // means none, and pages keeps the new one. Open clears the pager first, so one test can open
    // it several times.
    Pager() {
        constexpr const char* slot =
            R"({"tag": "DragPage", "components": {"BoxCollider": {"size": [600, 200, 0]}}})";
        Build("Book",
              fmt::format(R"({{"components": {{"DragPage": {{}}}}, "children": [{0}, {0}, {0}]}})",
                          slot));
        RunLua(R"(
            pager = Book:GetComponent("DragPage")
            pages = {}
            function Open(page, loops, autoPlays)
                pager:Clear()
                local entity = DragPageEntity.Create(nil, function() Note("End") end,
                    DragPageEntity.DragPageDataCallBack(function(slot, new, old)
                        pages[slot] = new
                        Note(old .. ">" .. new)
                    end))
                pager:SetDataLua(entity, 5, 600, loops, autoPlays)
                pager:SetPage(page)
            end)");
    }

    void Settle() { RunFor(0.35); }
};

TEST_F(Pager, TellsTheScriptsWhichSlotsChange) {
    // Page -3 becomes 0, which has no left neighbour without loops, so two slots are filled. Of
    // the two turns that follow, the second comes while the first is running and is ignored: page
    // 2 alone is loaded.
    RunLua("Open(-3, false, false)");
    EXPECT_EQ(Notes(), "-1>0; -1>1; End");
    RunLua("pager:SetPageTween(true) pager:SetPageTween(true)");
    Settle();
    EXPECT_EQ(Notes(), "-1>2; End");
    RunLua("pager:RefreshData()");
    EXPECT_EQ(Notes(), "0>0; 1>1; 2>2");
    // Clear empties the three slots, then 9 becomes the last page, 4, whose neighbours in a loop
    // are 3 and 0.
    RunLua("Open(9, true, false)");
    EXPECT_EQ(Notes(), "0>-1; 1>-1; 2>-1; -1>3; -1>4; -1>0; End");

    RunLua("pager:SetPageTween(false) pager:Clear() Notes()");
    Settle();
    EXPECT_EQ(Notes(), "");

    RunLua("Open(1, false, false) Notes()");
    ExpectErrors({{"pager:SetDataLua(nil, 5, 600, false, false)", "SetDataLua"},
                  {"pager:SetDataLua(DragPageEntity.New(), -1, 600, false, false)", "-1 pages"},
                  {"pager:SetPage('next')", "SetPage"},
                  {"pager:Adaptive(100)", "Adaptive"}});
    RunLua("pager:RefreshData()");
    EXPECT_EQ(Notes(), "0>0; 1>1; 2>2");
}

TEST_F(Pager, DragsTurnOrSpringBack) {
    // Either speed or distance turns a page: 60 in 5 steps is enough, 60 in 45 steps springs back,
    // and 240 in 45 turns. Without loops the first and last pages hold; with loops they lead to
    // each other. The diagonal drag neither locks the scroll view nor turns.
    const struct {
        int page;
        bool loops;
        Vector2 by;
        int steps;
        int reached;
    } cases[] = {
        {2, false, {-60, 0}, 5, 3}, {2, false, {-60, 0}, 45, 2}, {2, false, {240, 0}, 45, 1},
        {0, false, {240, 0}, 5, 0}, {4, false, {-240, 0}, 5, 4}, {0, true, {240, 0}, 5, 4},
        {4, true, {-240, 0}, 5, 0}, {2, true, {-90, 90}, 5, 2},
    };
    for (const auto& [page, loops, by, steps, reached] : cases) {
        SCOPED_TRACE(fmt::format("from {} by {} in {}", page, by.x, steps));
        RunLua(fmt::format("Open({}, {}, false)", page, loops));
        Drag(screenCenter, by, steps);
        EXPECT_EQ(Eval("ScrollView.IsLock"), by.y == 0);
        Settle();
        EXPECT_EQ(Eval("pager.CurrentPage"), reached);
        ExpectTrue({"pages[pager.CurrentPageTF] == pager.CurrentPage",
                    "pager.CurrentPageTF.localPosition.x == 0", "not ScrollView.IsLock"});
    }
}

TEST_F(Pager, AutoPlayWaitsForThreeQuietSeconds) {
    RunLua("Open(4, false, true) pager:SetPage(4)");
    RunFor(2.9);
    EXPECT_EQ(Eval("pager.CurrentPage"), 4);
    // Auto play goes from 4 to 0 although loops is false. The turn made by hand afterwards starts
    // the wait again, so page 4 still shows 2.9 seconds later.
    RunFor(1.6);
    EXPECT_EQ(Eval("pager.CurrentPage"), 0);
    RunLua("pager:SetPageTween(false)");
    RunFor(2.9);
    EXPECT_EQ(Eval("pager.CurrentPage"), 4);
}

TEST_F(Pager, AForwarderLetsDragsOnOtherObjectsCountOnce) {
    Build("Button",
          R"({"position": [0, 150], "components": {"BoxCollider": {"size": [90, 40, 0]}}})");
    RunLua("Open(2, false, false)");
    // The button's centre is 150 up, outside the page's box, which ends at 100, so this drag does
    // not reach the pager.
    Drag(Gestures::ScreenPointOf("Button"), {-60, 0});
    EXPECT_EQ(Eval("pager.CurrentPage"), 2);

    RunLua("Button.node:SetParent(pager.CurrentPageTF) Button:AddComponent('UIDragDragPage')");
    RunFrames();
    const Vector2 start = Gestures::ScreenPointOf("Button");
    Gestures::MouseDown(start);
    for (const float x : {20, 50}) {
        Gestures::MouseMove(start - Vector2(x, 0));
        RunFrames();
    }
    // The first move of 20 just starts the drag, which leaves 30 of the 50. Counted twice, it
    // would be -60.
    EXPECT_EQ(Eval("pager.CurrentPageTF.localPosition.x"), -30);
}

TEST_F(Pager, DestroyedInADragItLetsGoOfEverything) {
    RunLua("Open(0, true, true)");
    Gestures::MouseDown(screenCenter);
    for (const float x : {20, 50}) {
        Gestures::MouseMove(screenCenter + Vector2(x, 0));
        RunFrames();
    }
    ExpectTrue({"ScrollView.IsLock"});
    // Notes() discards what the destruction itself reports, so the last check sees later calls
    // alone. The 4.5 seconds below are long enough for auto play to have turned a page.
    RunLua("Book:DestroyNow() Notes()");
    ExpectTrue({"not ScrollView.IsLock"});
    EXPECT_FALSE(PointerRouter::Instance().dragged.HasHandlers());
    Gestures::MouseUp(screenCenter);
    RunFor(4.5);
    EXPECT_EQ(Notes(), "");
}

/// Five shown slots, 80 apart, and the items A to G.
struct Carousel : ScriptedWidgetFixture {
    explicit Carousel(int slotCount = 7) {
        std::vector<std::string> slots;
        // The positions centre on 0: seven slots run from -240 to 240 with S3 in the middle. The
        // outermost two are spares that do not show, so Row maps x from -160 to 160 to the places
        // 1 to 5.
        for (int i = 0; i < slotCount; ++i) {
            slots.push_back(fmt::format(R"({{"name": "S{}", "position": [{}, 0],
                "components": {{"BoxCollider": {{"size": [70, 70, 0]}}}}}})",
                                        i, (i - slotCount / 2) * 80));
        }
        Build("Ring", fmt::format(R"({{"components": {{"DragPanel": {{}}}}, "children": [{}]}})",
                                  fmt::join(slots, ",")));
        RunLua(R"(
            ring, items = Ring:GetComponent("DragPanel"), {}
            ring:Init(function(slot, item) items[slot] = item Note(slot.name, item) end,
                      function(slot, item) Note("Middle", slot.name, item) end)
            ring:SetLuaData({ "A", "B", "C", "D", "E", "F", "G" })
            ring:SetItemData(0)

            -- The items that show, from left to right, with their depths.
            function Row()
                local row = {}
                for slot, item in pairs(items) do
                    local panel = slot:GetComponent("Panel")
                    if panel.alpha > 0 then
                        row[slot.node.localPosition.x / 80 + 3] = item .. panel.depth
                    end
                end
                return table.concat(row, " ")
            end)");
    }

    void Settle() { RunFor(0.55); }
};

TEST_F(Carousel, FillsOutwardAndTurnsOnceForADrag) {
    // The slots are filled from the middle outwards, left before right, and G comes before A
    // because the list closes into a ring. The depth is 113 in the middle and one less for each
    // place outwards.
    EXPECT_EQ(Notes(), "S3 A; S2 G; S4 B; S1 F; S5 C; Middle S3 A");
    EXPECT_EQ(Eval("Row()"), "F111 G112 A113 B112 C111");

    // The four steps of the drag make one turn, and the click during that turn is ignored. The
    // spare S6 comes into view and gets D.
    Drag(screenCenter, {-60, 0}, 4);
    Click("Ring/S1");
    Settle();
    EXPECT_EQ(Notes(), "S6 D; Middle S4 B");
    EXPECT_EQ(Eval("Row()"), "G111 A112 B113 C112 D111");
    ExpectTrue(
        {"ring:GetSelectIndex() == 1", "Ring.node:Find('S1'):GetComponent('Panel').depth == 109"});
}

TEST_F(Carousel, ClicksBesideTheMiddleAndQuickTurnsKeepTheRingInOrder) {
    Click("Ring/S3");
    Click("Ring/S2");
    Settle();
    EXPECT_EQ(Eval("Row()"), "E111 F112 G113 A112 B111");

    // The turns follow three frames apart and still add up: four from the right less one from the
    // left move the middle by three, from G to C.
    for (const bool fromRight : {true, true, true, false, true}) {
        RunLua(fmt::format("ring:TurnNext({})", fromRight));
        RunFrames(3);
    }
    Settle();
    EXPECT_EQ(Eval("Row()"), "A111 B112 C113 D112 E111");
}

TEST_F(Carousel, WithoutDataItDoesNotTurn) {
    ExpectErrors({{"ring:SetItemData(7)", "SetItemData"}, {"ring:SetLuaData(nil)", "SetLuaData"}});
    RunLua("ring:TurnNext(true)");
    RunFrames(5);
    // Reset in the middle of a turn leaves the row as it was before, and afterwards neither
    // TurnNext nor a click moves it.
    RunLua("ring:Reset() Notes() ring:TurnNext(true)");
    Click("Ring/S2");
    Settle();
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(Eval("Row()"), "F111 G112 A113 B112 C111");
}

struct SmallestCarousel : Carousel {
    SmallestCarousel() : Carousel(3) {}
};

TEST_F(SmallestCarousel, FinishesItsTurn) {
    RunLua("Notes() ring:TurnNext(false)");
    Settle();
    // With three slots there is one place in view, so the spare S0 gets G on its way in and is at
    // once the new middle.
    EXPECT_EQ(Notes(), "S0 G; Middle S0 G");
}

} // namespace

} // namespace tarnwick
