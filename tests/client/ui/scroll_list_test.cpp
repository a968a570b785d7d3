/*
 * Scrolls, edits and drags a list of scripted rows and checks which rows have objects and how far
 * the list has moved. The constructor defines the Row callbacks and some Lua helpers, and Open
 * builds a new list on a given axis with a given number of rows. The callbacks keep the globals
 * nodes and shown up to date, from which Shown and Offset work out their results, while Notes
 * returns the calls noted since it was last read. After Fill a payload equals its row's index, so
 * expected values follow from simple sums.
 */
#include "client/resources/pools/pool_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "support/client/scripted_widget_fixture.h"

namespace tarnwick {

namespace {

/// A window of 250 by 250, and rows of 100 by 100 whose payloads count from 0.
struct ScrollList : ScriptedWidgetFixture {
    ScrollList() {
        Build("Cell", R"({"active": false, "components": {"ScrollItem": {"luaName": "Row"}}})");
        // Clear notes the payload before it forgets it, so the note can still name the row. Fill
        // treats a missing resetRect as true. Shown sorts, because pairs has no fixed order.
        // Offset works from whichever row it meets first: with the list moved by 130, row 1 stands
        // at y = 30, and 1 * 100 + 30 = 130. It needs at least one shown row, rows of 100 and
        // payloads that equal the indexes.
        RunLua(R"(
            nodes, shown = {}, {}
            Row = {
                Init = function(id, node) nodes[id] = node end,
                SetData = function(id, row) shown[id] = row.data Note("Set", row.data) end,
                Clear = function(id) Note("Clear", shown[id]) shown[id] = nil end,
            }
            function NewRow(data) return ScrollData.Create("Cell", 100, 100, data, 7) end
            function Fill(count, resetRect)
                local rows = {}
                for i = 1, count do rows[i] = NewRow(i - 1) end
                list:SetDataLua(rows, resetRect ~= false)
            end
            function Shown()
                local all = {}
                for _, data in pairs(shown) do table.insert(all, data) end
                table.sort(all)
                return table.concat(all, " ")
            end
            function Offset()
                local id, data = next(shown)
                local place = nodes[id].localPosition
                return data * 100 + (list.movement == Axes.Horizontal and -place.x or place.y)
            end)");
    }

    // May be called repeatedly in one test. The former list is disposed of before its object is
    // destroyed, which clears its rows out of shown. The closing Notes() throws away the calls of
    // the first fill, so a test sees only its own.
    void Open(const char* axis, int rowCount) {
        RunLua("if list then list:Dispose() List:DestroyNow() end");
        Build("List", fmt::format(R"({{"components": {{"Panel": {{"clipSize": [250, 250]}},
            "ScrollController": {{"movement": "{}"}}, "ScrollDragger": {{}},
            "BoxCollider": {{"size": [250, 250, 0]}}}}}})",
                                  axis));
        RunLua(fmt::format(R"(
            list = List:GetComponent("ScrollController")
            list:SetParent(List)
            list:AddPrefab("Cell", Cell)
            Fill({}) Notes())",
                           rowCount));
    }

    float Offset() { return Eval("Offset()").AsFloat(); }
};

TEST_F(ScrollList, OnlyRowsInTheWindowHaveObjectsAndThoseAreReused) {
    Open("Vertical", 1000);
    ExpectTrue({"Shown() == '0 1 2'", "list:GetData(2).position == -200", "list:IsRectFull()"});

    // The window now covers 130 to 380, so row 3 comes in and row 0 leaves. Row 2 lies wholly
    // inside; row 1, from 100 to 200, is cut off and does not count as in the window.
    RunLua("LuaUtils.ScrollMoveRelative(list, 130)");
    EXPECT_EQ(Notes(), "Set 3; Clear 0");
    ExpectTrue({"list.FirstIndex == 1 and list.LastIndex == 3", "not list:IsRectFull()",
                "list:GetDataPos(list:GetData(0)) == -1 and list:GetDataPos(list:GetData(4)) == 1",
                "list:IsDataInRect(list:GetData(2)) and not list:IsDataInRect(list:GetData(1))",
                "nodes[next(shown)].localPosition.x == 7", "Offset() == 130"});

    RunLua("for _ = 1, 500 do LuaUtils.ScrollMoveRelative(list, 100) end");
    ExpectTrue({"Shown() == '501 502 503'"});
    // Three rows are in view, and a new row is set before the leaving one is cleared, so a fourth
    // object is needed and no more.
    EXPECT_EQ(RunLua("local n = 0 for _ in pairs(nodes) do n = n + 1 end return n")[0], 4);
}

TEST_F(ScrollList, RowsComeGoAndChangeSize) {
    Open("Vertical", 5);
    // The rows that stay are set again, and the removed one is cleared last.
    RunLua("list:Remove(1)");
    EXPECT_EQ(Notes(), "Set 0; Set 2; Set 3; Clear 1");
    // The order is now 9, 8, 0, 2, 3, 4, with the third row at 170 + 100 = 270. Row 0 is then
    // outside the window but still shown, because SetSize moves positions and leaves the objects
    // until Refresh.
    RunLua(
        "list:Insert(NewRow(8), 0) list:Insert(NewRow(9), 0) list:SetSize(list:GetData(0), 170)");
    ExpectTrue({"Shown() == '0 8 9'", "list:GetData(2).position == -270"});
    // SetSize ignores a row that is not in the list. The added row lies at 170 + 5 * 100 = 670,
    // far below the window, so nothing is set or cleared.
    RunLua("list:Refresh() list:SetSize(NewRow(), 1) Notes() list:Add(NewRow(5), true)");
    EXPECT_EQ(Notes(), "");
    ExpectTrue(
        {"Shown() == '8 9'", "list:GetData(6).position == -670", "list:GetIndex(NewRow()) == -1"});

    // Eight rows are 800 long, so the kept offset of 900 is cut to 800 - 250 = 550. The second
    // Fill resets the position.
    RunLua("Fill(20) list:MoveToPosition(-900, false) Fill(8, false)");
    EXPECT_EQ(Offset(), 550);
    RunLua("Fill(8)");
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollList, LastIndexAndBottom) {
    // Four rows end at 400, so the bottom is reached at offset 150: 149 is still short of it, and
    // 999 is cut back to it. ScrollMoveRelative has no such limit, and 401 pushes every row out,
    // which gives -1. The axes differ at offset 0: four rows give 2 vertically but 3 horizontally.
    const struct {
        const char* axis;
        int rowCount;
        const char* step;
        int lastIndex;
        bool isOnBottom;
    } cases[] = {
        {"Vertical", 0, "", -1, false},
        {"Vertical", 2, "", 1, true},
        {"Vertical", 4, "", 2, false},
        {"Horizontal", 4, "", 3, true},
        {"Horizontal", 5, "", 2, false},
        {"Vertical", 4, "list:MoveToPosition(-149, false)", 3, false},
        {"Vertical", 4, "list:MoveToPosition(-999, false)", 3, true},
        {"Vertical", 4, "list:SetSize(list:GetData(0), 300) list:Refresh()", 1, false},
        {"Vertical", 4, "LuaUtils.ScrollMoveRelative(list, 401)", -1, false},
    };
    for (const auto& [axis, rowCount, step, lastIndex, isOnBottom] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", axis, rowCount, step));
        Open(axis, rowCount);
        RunLua(step);
        EXPECT_EQ(Eval("list.LastIndex"), lastIndex);
        EXPECT_EQ(Eval("list.IsOnBottom"), isOnBottom);
    }
}

TEST_F(ScrollList, MovesEndExactlyOnTheirTargets) {
    // The moves run in this order on one list, each from where the last ended. The furthest
    // regular offset is 1000 - 250 = 750. A move by index may pass it (900), while MoveToCenter
    // keeps to the range: row 5 gives 550 - 125 = 425, and row 0 gives 0 instead of -75.
    // MoveToBottom may go below zero: 100 - 250 = -150.
    const std::pair<const char*, float> moves[] = {
        {"MoveTo(9, false)", 900},
        {"MoveTo(10, false)", 900},
        {"MoveTo(At(3))", 300},
        {"MoveTo(At(9), true, false)", 750},
        {"MoveTo(At(1), false)", 750},
        {"MoveToCenter(At(0))", 0},
        {"MoveTo(At(4), false)", 250},
        {"MoveToCenter(At(5))", 425},
        {"MoveToCenter(At(9))", 750},
        {"MoveToBottom(At(0))", -150},
        {"MoveToBottom(At(6), false)", 450},
    };
    // Reads the global list at each call, so it also serves the list that Open builds for the
    // second axis.
    RunLua("function At(index) return list:GetData(index) end");
    for (const char* axis : {"Vertical", "Horizontal"}) {
        Open(axis, 10);
        for (const auto& [move, offset] : moves) {
            RunLua(fmt::format("list:{}", move));
            RunFrames(45);
            EXPECT_EQ(Offset(), offset) << axis << " " << move;
        }
    }
}

TEST_F(ScrollList, DragsFlingOrSpringBack) {
    // The same 100 units in five steps fling a long list on to 500, while 120 in thirty steps stop
    // where the drag ended. Five rows hold the fling at 500 - 250 = 250. A drag before the start,
    // or of rows shorter than the window, springs back to 0.
    const struct {
        int rowCount;
        float distance;
        int steps;
        float offset;
    } cases[] = {
        {50, 100, 5, 500}, {50, 120, 30, 120}, {5, 100, 5, 250}, {50, -120, 30, 0}, {2, 60, 5, 0}};
    for (const auto& [axis, forward] :
         {std::pair("Vertical", Vector2(0, 1)), {"Horizontal", {-1, 0}}}) {
        for (const auto& [rowCount, distance, steps, offset] : cases) {
            Open(axis, rowCount);
            Drag(screenCenter, forward * distance, steps);
            RunFrames(45);
            EXPECT_NEAR(Offset(), offset, 0.1) << axis << " " << distance << " in " << steps;
        }
    }
}

TEST_F(ScrollList, AClickDoesNotRepeatTheLastFling) {
    Open("Vertical", 50);
    Drag(screenCenter, {0, 100}, 5);
    RunLua("list:MoveTo(list:GetData(0), true, false)");
    // A click has no movement of its own. Speed left over from the drag would carry the list away
    // from 0 within the next frames.
    Click("List");
    RunFrames(10);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollList, ItsViewHearsOfADragAtTheBottom) {
    WriteBuiltin("Prefabs/UI/Inbox.json", R"({"type": "Template"})");
    Open("Vertical", 4);
    RunLua(R"(
        Inbox = { Init = function(_, view) list.NowView = view end, MoveCallBack = function() ends = ends + 1 end }
        ends = 0)");
    UIManager::Instance().ShowLua("Inbox", UILayer::Default, false);
    // The last offset is 400 - 250 = 150. This slow drag stops at 120 and reports nothing; the
    // next one, 40 further, passes the end and reports once.
    Drag(screenCenter, {0, 120}, 30);
    EXPECT_EQ(Eval("ends"), 0);
    Drag(screenCenter, {0, 40}, 2);
    EXPECT_EQ(Eval("ends"), 1);
    ExpectErrors({{"return list.NowView", "NowView is write only"},
                  {"return list.MoveCallBack", "MoveCallBack is write only"}});
}

TEST_F(ScrollList, ScriptsMayChangeTheListFromTheirCallbacks) {
    // Expected rows are those at indexes 1 to 3 once the list has moved by 130. Without the third
    // of the payloads 0, 1, 2, 3, 4 these are 1, 3 and 4.
    const std::pair<const char*, const char*> changes[] = {
        {"list:Remove(2)", "1 3 4"}, {"list:Insert(NewRow(99), 2)", "1 2 99"},
        {"list:Clear()", ""},        {"Fill(2)", "0 1"},
        {"list:Dispose()", ""},
    };
    // Runs the usual callback first and the change after it, a single time. The change is set to
    // nil before it runs, since it may set off the same callback again and would otherwise
    // recurse. Row has no Move entry, so that name falls through to the list's MoveCallBack.
    RunLua(R"(function Once(hook, change)
        local own = Row[hook]
        local function changeOnce(...)
            if own then own(...) end
            if change then local run = change change = nil run() end
        end
        if own then Row[hook] = changeOnce else list.MoveCallBack = changeOnce end
        ScrollItem.ClearAll()
    end)");
    for (const char* hook : {"Init", "SetData", "Clear", "Move"}) {
        for (const auto& [change, shown] : changes) {
            Open("Vertical", 10);
            // With the pool empty, the row that scrolls in needs a new object, which gives the
            // Init hook its turn.
            PoolManager::Instance().Clear();
            RunLua(fmt::format("Once('{}', function() {} end) list:MoveToPosition(-130, false)",
                               hook, change));
            EXPECT_EQ(Eval("Shown()"), shown) << hook << " " << change;
        }
        Open("Vertical", 10);
        PoolManager::Instance().Clear();
        RunLua(fmt::format("Once('{}', function() List:DestroyNow() end)", hook));
        Drag(screenCenter, {0, 130}, 2);
        ExpectTrue({"not IsAlive(list)"});
        // The list died without Dispose, so the script state is reset by hand; otherwise the next
        // Open would call Dispose on a dead list.
        RunLua("list, shown = nil, {}");
    }

    Open("Vertical", 10);
    RunLua("list.MoveCallBack = function() list:Refresh() end list:MoveToPosition(-130, false)");
    ExpectTrue({"Shown() == '1 2 3'"});
}

TEST_F(ScrollList, BadInputChangesNothing) {
    Open("Vertical", 3);
    RunLua(R"(
        gone = SceneObject.New("Gone")
        goneList = gone:AddComponent("ScrollController")
        gone:DestroyNow())");
    // Indexes run from 0 to 2 here, though Insert also takes 3, the place after the last row. A
    // table with one bad entry is refused as a whole, so the old rows stay.
    ExpectErrors({{"list:GetData(3)", "GetData"},
                  {"list:Remove(-1)", "Remove"},
                  {"list:Insert(NewRow(), 4)", "Insert"},
                  {"list:MoveTo(-1, false)", "MoveTo"},
                  {"list:Add(nil, true)", "Add"},
                  {"list:SetDataLua(nil, true)", "SetDataLua"},
                  {"list:SetDataLua({ NewRow(), 5 }, true)", "SetDataLua"},
                  {"list:SetParent(Cell)", "has no panel"},
                  {"list:MoveToPosition('far', false)", "MoveToPosition"},
                  {"list:AddPrefab('Cell', gone)", "AddPrefab"},
                  {"goneList:Refresh()", "Refresh"}});
    EXPECT_EQ(Notes(), "");
    ExpectTrue({"list.Length == 3", "Shown() == '0 1 2'"});
}

TEST_F(ScrollList, ARowWithoutATemplateIsReportedOnceAndSkipped) {
    Open("Vertical", 3);
    // The row without a template still takes up its 100 units, so payload 1 moves to 200 and
    // payload 2 to 300, out of the window. Refresh meets the bad row again and must not report it
    // a second time.
    RunLua("list:Insert(ScrollData.Create('Ghost', 100, 100, nil, 0), 1) list:Refresh()");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Ghost")));
    ExpectTrue({"Shown() == '0 1'"});
}

} // namespace

} // namespace tarnwick
