/*
 * Describes the recycling list, its rows and the swipe rows to the script binder. Functions that
 * fit a script call as they are get bound directly, and small adapters stand in where an argument
 * may be absent or has a default. A script makes rows with `Create`, gives the list its panel with
 * `SetParent` and its templates with `AddPrefab`, and then hands the rows over with `SetDataLua`.
 * The panel has to come before the rows, as the list throws without one.
 */
#include "client/ui/lists/bindings.h"

#include "binding/binder/binder.h"
#include "client/scripting/arguments.h"
#include "client/ui/lists/drag_item.h"
#include "client/ui/lists/scroll_controller.h"
#include "client/ui/lists/scroll_data.h"
#include "client/ui/lists/scroll_item.h"
#include "client/ui/manager/lua_view.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

using List = ScrollController;
using Flag = std::optional<bool>;

// Makes the row as a shared pointer because the list takes hold of it through `shared_from_this`,
// which throws for an object that no shared pointer owns. Position and id are left to the list,
// which sets both when the row is added. In a vertical list `height` is the row's length along the
// axis, in a horizontal one `width`.
std::shared_ptr<ScrollData> CreateRow(std::string prefab, float width, float height, Value data,
                                      float axisPos) {
    const auto row = std::make_shared<ScrollData>();
    row->prefab = std::move(prefab);
    row->data = std::move(data);
    row->width = width;
    row->height = height;
    row->axisPos = axisPos;
    return row;
}

// The list is emptied and filled again in the order of the sequence, so a row that is to stay has
// to be in it again.
void SetRows(List& list, std::optional<List::Rows> rows, bool resetRect) {
    list.SetData(Required(rows), resetRect);
}

// Numbers whatever sequence it is given and ignores the list, so rows can be numbered before they
// are added. A row that stands in the sequence twice keeps the later number.
void NumberRows(List&, std::optional<List::Rows> rows) {
    // Looks for nil before the first number is written, so that an error leaves all rows as they
    // were. The loop below dereferences each row and relies on this.
    if (std::ranges::count(Required(rows), nullptr) > 0) throw Error("a row is nil");
    // Three rows get 0, 1 and 2, where a Lua sequence counts 1, 2 and 3.
    for (int index = 0; const auto& row : *rows) List::SetDataIndex(*row, index++);
}

// Neither `Clear` nor `Dispose` resets this view, so a script that uses the list for another view
// has to set it anew.
void SetNowView(List& list, const std::shared_ptr<LuaView>& view) {
    list.nowView = view;
}

// Indexes count from 0: the first row of a Lua sequence, at 1, is row 0 here. A `Flag` tells an
// absent argument from `false`, so `Clear()` puts the window back at the start while
// `Clear(false)` leaves it. `MoveTo` is registered twice under one name; the two forms are told
// apart by their first argument, an index or a row.
void BindScrollController(Binder& binder) {
    binder.Class<List, ScrollView>("ScrollController")
        .Doc("A list that makes objects only for the rows in its window and recycles them.")
        .Function<&MakeCallBack>("ScrollCallBack",
                                 "gives the function back, as a list's `MoveCallBack`")
        .Method<&SetRows>("SetDataLua", "the rows in place of those it had; without true the "
                                        "window stays where it is, as far as the new rows reach")
        .Method<&NumberRows>(
            "SetDataIndexLua",
            "sets each row's `index` to its place in the sequence, from 0; a nil row is an error")
        .Method<&List::SetParent>("SetParent", "the rows become children of the object, and the "
                                               "window takes the size that its panel has now")
        .Method<&List::AddPrefab>("AddPrefab",
                                  "a template of rows by name; a name keeps its first template")
        .Method<&List::Add>("Add", "at the end, and with true shown at once")
        .Method<&List::Insert>("Insert", "at that index, from 0 to the length")
        .Method<&List::Remove>("Remove", "the row of that index, from 0")
        .Method<&List::SetSize>("SetSize",
                                "a row's length along the axis, shown at the next layout")
        .Method<&List::GetData>("GetData")
        .Method<&List::GetIndex>("GetIndex")
        .Method<&List::GetDataPos>(
            "GetDataPos",
            "-1 when the row lies before the window, 1 after it and 0 when they touch")
        .Method<&List::Refresh>("Refresh",
                                "lays out, and gives every row in the window its record again")
        .Method<&List::MoveToPosition>(
            "MoveToPosition",
            "goes there at once, refreshed with true; an ease that is running goes on")
        .Method(
            "MoveTo", [](List& list, int index, bool isRefresh) { list.MoveTo(index, isRefresh); },
            "to the row of that index at once; or to the row, at the top (true), gliding (true), "
            "refreshed (false), and without `isTop` only as far as shows the row's far end")
        .Method("MoveTo",
                [](List& list, ScrollData& row, Flag isTop, Flag isTween, Flag isRefresh) {
                    // `value_or` replaces only what is absent: `MoveTo(row, nil, false)` arrives
                    // as true, false, false, and jumps to put the row at the top.
                    list.MoveTo(row, isTop.value_or(true), isTween.value_or(true),
                                isRefresh.value_or(false));
                })
        .Method(
            "MoveToCenter",
            [](List& list, ScrollData& row, Flag isTween, Flag isRefresh) {
                // There is no `isTop` here, so the argument after the row is already the glide:
                // `MoveToCenter(row, false)` jumps, while `MoveTo(row, false)` still glides.
                list.MoveToCenter(row, isTween.value_or(true), isRefresh.value_or(false));
            },
            "the row in the middle, gliding (true), refreshed (false)")
        .Method(
            "MoveToBottom",
            [](List& list, ScrollData& row, Flag isTween, Flag isRefresh) {
                // These defaults have to agree with the description below them, as nothing else
                // ties the two together.
                list.MoveToBottom(row, isTween.value_or(true), isRefresh.value_or(false));
            },
            "the row at the bottom, gliding (true), refreshed (false)")
        .Method(
            "Clear", [](List& list, Flag resetRect) { list.Clear(resetRect.value_or(true)); },
            "drops every row, and with true (the default) puts the window back at the start")
        .Method<&List::IsRectFull>(
            "IsRectFull",
            "despite its name: whether there are rows and the window has not left their start")
        .Method<&List::IsDataInRect>("IsDataInRect")
        .Method<&List::Dispose>("Dispose", "also forgets the panel, the templates and the callback")
        .Property<&List::Length>("Length")
        .Property<&List::FirstIndex>("FirstIndex")
        .Property<&List::LastIndex>("LastIndex", "one too many when only the first row shows, and "
                                                 "in a horizontal list when all but the last do")
        .Property<&List::CheckOnBottom>(
            "IsOnBottom",
            "whether the window has reached the end, measured downward whatever the axis")
        .WriteOnlyField<&List::moveCallBack>("MoveCallBack", "called after every layout")
        .WriteOnlyProperty<&SetNowView>(
            "NowView", "the view that hears `MoveCallBack` when the list reaches its bottom");
}

} // namespace

void BindLists(Binder& binder) {
    BindScrollController(binder);

    // A row that is already in a list should change its length through the list's `SetSize`.
    // Writing `width` or `height` here leaves the positions of the later rows and the list's
    // content length as they were.
    binder.Class<ScrollData>("ScrollData")
        .Doc("One row of a recycling list: its template, size and payload.")
        .Function<&CreateRow>(
            "Create",
            "the template's name, the width and height, the payload, and the place across the axis")
        .Field<&ScrollData::prefab>("prefab",
                                    "the name of its template, and of its object in the pool")
        .Field<&ScrollData::data>("data")
        .Field<&ScrollData::width>("width")
        .Field<&ScrollData::height>("height")
        .Field<&ScrollData::position>(
            "position", "where it starts along the axis, set by the list; downward is negative")
        .Field<&ScrollData::axisPos>("axisPos", "its place across the axis")
        .Field<&ScrollData::index>("index", "free for the scripts");

    // `ClearAll` is bound as a plain function, without an item, so one call is enough when the
    // script runtime is replaced.
    binder.Class<ScrollItem, Component>("ScrollItem")
        .Doc("The object of one row of a recycling list, driven by a Lua module.")
        .Function<&ScrollItem::ClearAll>(
            "ClearAll",
            "forgets the script functions that rows have found, which belong to one runtime")
        .Field<&ScrollItem::mGameObject>("mGameObject")
        .Field<&ScrollItem::luaName>(
            "luaName", "the global module that hears of its rows: `Init`, `SetData` and `Clear`")
        .Field<&ScrollItem::data>("data");

    // The values start at 1, so the 0 that a row holds before its `Init` is none of them.
    binder.Enum<DragItemType>("DragItemType",
                              "The kinds of rows that slide, by the screen that shows them.");
    // `SetType` has to run for a type before its rows react to swipes, and `Init` for each row, to
    // give it that type and its button. When a row is used again, a further `Init` replaces the
    // earlier callbacks. The resting place and the duration of a slide are not offered to scripts
    // here; they are among the component's declared fields.
    binder.Class<DragItem, Component>("DragItem")
        .Doc("A row of a list that slides sideways to show its buttons.")
        .Function<&MakeCallBack>("CallBack",
                                 "gives the function back, as a callback of `DragItem:Init`")
        .Function<&DragItem::SetType>("SetType",
                                      "rows of that type swipe only once it is registered")
        .Method<&DragItem::Init>(
            "Init", "the type, how far it slides, the list, and the button whose click closes the "
                    "open row of the type or, with none open, reaches the callback")
        .Method<&DragItem::Reset>(
            "Reset",
            "closes the open row of its type; false when there is none, or while that one slides")
        .Field<&DragItem::isDrag>("isDrag", "whether it can be swiped");
}

} // namespace tarnwick
