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

void SetRows(List& list, std::optional<List::Rows> rows, bool resetRect) {
    list.SetData(Required(rows), resetRect);
}

void NumberRows(List&, std::optional<List::Rows> rows) {
    if (std::ranges::count(Required(rows), nullptr) > 0) throw Error("a row is nil");
    for (int index = 0; const auto& row : *rows) List::SetDataIndex(*row, index++);
}

void SetNowView(List& list, const std::shared_ptr<LuaView>& view) {
    list.nowView = view;
}

void BindScrollController(Binder& binder) {
    binder.Class<List, ScrollView>("ScrollController")
        .Doc("A list that makes objects only for the rows in its window and recycles them.")
        .Function<&MakeCallBack>("ScrollCallBack")
        .Method<&SetRows>("SetDataLua")
        .Method<&NumberRows>("SetDataIndexLua")
        .Method<&List::SetParent>("SetParent")
        .Method<&List::AddPrefab>("AddPrefab")
        .Method<&List::Add>("Add")
        .Method<&List::Insert>("Insert")
        .Method<&List::Remove>("Remove")
        .Method<&List::SetSize>("SetSize")
        .Method<&List::GetData>("GetData")
        .Method<&List::GetIndex>("GetIndex")
        .Method<&List::GetDataPos>("GetDataPos")
        .Method<&List::Refresh>("Refresh")
        .Method<&List::MoveToPosition>("MoveToPosition")
        .Method("MoveTo",
                [](List& list, int index, bool isRefresh) { list.MoveTo(index, isRefresh); })
        .Method(
            "MoveTo",
            [](List& list, ScrollData& row, Flag isTop, Flag isTween, Flag isRefresh) {
                list.MoveTo(row, isTop.value_or(true), isTween.value_or(true),
                            isRefresh.value_or(false));
            },
            "to the row, at the top (true), gliding (true), refreshed (false); without `isTop` "
            "only as far as shows the row's far end")
        .Method("MoveToCenter",
                [](List& list, ScrollData& row, Flag isTween, Flag isRefresh) {
                    list.MoveToCenter(row, isTween.value_or(true), isRefresh.value_or(false));
                })
        .Method("MoveToBottom",
                [](List& list, ScrollData& row, Flag isTween, Flag isRefresh) {
                    list.MoveToBottom(row, isTween.value_or(true), isRefresh.value_or(false));
                })
        .Method("Clear", [](List& list, Flag resetRect) { list.Clear(resetRect.value_or(true)); })
        .Method<&List::IsRectFull>("IsRectFull")
        .Method<&List::IsDataInRect>("IsDataInRect")
        .Method<&List::Dispose>("Dispose")
        .Property<&List::Length>("Length")
        .Property<&List::FirstIndex>("FirstIndex")
        .Property<&List::LastIndex>("LastIndex")
        .Property<&List::CheckOnBottom>("IsOnBottom")
        .WriteOnlyField<&List::moveCallBack>("MoveCallBack")
        .WriteOnlyProperty<&SetNowView>("NowView");
}

} // namespace

void BindLists(Binder& binder) {
    BindScrollController(binder);

    binder.Class<ScrollData>("ScrollData")
        .Doc("One row of a recycling list: its template, size and payload.")
        .Function<&CreateRow>("Create")
        .Field<&ScrollData::prefab>("prefab")
        .Field<&ScrollData::data>("data")
        .Field<&ScrollData::width>("width")
        .Field<&ScrollData::height>("height")
        .Field<&ScrollData::position>("position")
        .Field<&ScrollData::axisPos>("axisPos")
        .Field<&ScrollData::index>("index");

    binder.Class<ScrollItem, Component>("ScrollItem")
        .Doc("The object of one row of a recycling list, driven by a Lua module.")
        .Function<&ScrollItem::ClearAll>("ClearAll")
        .Field<&ScrollItem::mGameObject>("mGameObject")
        .Field<&ScrollItem::luaName>("luaName")
        .Field<&ScrollItem::data>("data");

    binder.Enum<DragItemType>("DragItemType",
                              "The kinds of rows that slide, by the screen that shows them.");
    binder.Class<DragItem, Component>("DragItem")
        .Doc("A row of a list that slides sideways to show its buttons.")
        .Function<&MakeCallBack>("CallBack")
        .Function<&DragItem::SetType>("SetType")
        .Method<&DragItem::Init>(
            "Init", "the type, how far it slides, the list, and the button whose click closes the "
                    "open row of the type or, with none open, reaches the callback")
        .Method<&DragItem::Reset>("Reset")
        .Field<&DragItem::isDrag>("isDrag");
}

} // namespace tarnwick
