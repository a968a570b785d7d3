/*
 * Keeps the rows of a recycling list in order and works out where each lies along the axis. Rows
 * are placed end to end, and `contentLength` is both their sum so far and the distance at which
 * the next one starts. Inserting and removing recompute the places before `SetItems` lays out the
 * window. Queries turn signed positions into distances from the start, to compare them with
 * `offset`.
 */
#include "client/ui/lists/scroll_controller.h"

#include "base/error.h"
#include "client/ui/lists/scroll_data.h"
#include "client/ui/lists/scroll_item.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"

namespace tarnwick {

namespace {

const Registration<ScrollController> registration;

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw Error("index {} is out of range", index);
}

} // namespace

void ScrollController::SetParent(SceneObject& object) {
    const Ref<Panel> found = object.GetComponent<Panel>();
    if (!found) throw Error("\"{}\" has no panel", object.Name());
    panel = found;
    windowSize = panel->clipSize;
    offset = 0;
}

void ScrollController::AddPrefab(const std::string& name, SceneObject& original) {
    prefabDic.emplace(name, original);
}

void ScrollController::SetData(const Rows& rows, bool resetRect) {
    RequirePanel();
    // Comes before `Clear`, so that a nil row leaves the old rows in place.
    if (std::ranges::count(rows, nullptr) > 0) throw Error("a row is nil");
    Clear(resetRect);
    // Added without a layout each, as the one at the end covers them all.
    for (const auto& row : rows) Add(*row, false);
    // A kept `offset` may lie beyond the end of the new rows.
    if (!resetRect) LimitRect();
    SetItems(true);
}

void ScrollController::SetDataIndex(ScrollData& row, int index) {
    row.index = index;
}

void ScrollController::Add(ScrollData& row, bool refresh) {
    if (refresh) RequirePanel();
    row.id = dataId++;
    PlaceAtEnd(row);
    datas.push_back(row.shared_from_this());
    if (refresh) SetItems(false);
}

void ScrollController::Insert(ScrollData& row, int index) {
    RequirePanel();
    // One more than the length, since a row may be inserted at the very end.
    CheckIndex(index, Length() + 1);
    row.id = dataId++;
    datas.insert(datas.begin() + index, row.shared_from_this());
    RecomputePositions();
    SetItems(true);
}

void ScrollController::Remove(int index) {
    RequirePanel();
    CheckIndex(index, Length());
    datas.erase(datas.begin() + index);
    RecomputePositions();
    SetItems(true);
}

// Shifts only the rows after this one: when the first row of a vertical list grows from 100 to
// 130, the second moves from -100 to -130. A row that is not in the list keeps its old size.
void ScrollController::SetSize(ScrollData& row, float size) {
    const int index = GetIndex(row);
    if (index < 0) return;
    const float growth = size - std::exchange(IsHorizontal() ? row.width : row.height, size);
    for (const auto& later : std::span(datas).subspan(index + 1)) later->position += Signed(growth);
    contentLength += growth;
}

void ScrollController::Clear(bool resetRect) {
    contentLength = 0;
    if (resetRect) offset = 0;
    lastStep = 0;
    isMove = false;
    datas.clear();
    // Notes for a layout in progress that the rows have changed under it.
    if (isLayingOut) isLayoutDue = true;
    // The map is swapped out first, so the loop does not walk `itemDic` itself while objects go
    // back to the pool.
    for (const auto& [id, item] : std::exchange(itemDic, {})) AddToPool(item);
}

// Afterwards, calls that need the panel throw until `SetParent` is called again.
void ScrollController::Dispose() {
    Clear();
    dragEndWatch = {};
    moveCallBack = nullptr;
    panel = nullptr;
    prefabDic.clear();
}

void ScrollController::Refresh() {
    RequirePanel();
    SetItems(true);
}

ScrollData& ScrollController::GetData(int index) const {
    CheckIndex(index, Length());
    return *datas[index];
}

int ScrollController::GetIndex(const ScrollData& row) const {
    const auto found = std::ranges::find(datas, &row, &std::shared_ptr<ScrollData>::get);
    return found == datas.end() ? -1 : static_cast<int>(found - datas.begin());
}

int ScrollController::GetDataPos(const ScrollData& row) const {
    // Both tests are strict: with `offset` 100 and a window of 300, a row that ends at 100 or
    // starts at 400 still counts as touching.
    if (EndOf(row) < offset) return -1;
    return StartOf(row) > offset + WindowLength() ? 1 : 0;
}

bool ScrollController::IsDataInRect(const ScrollData& row) const {
    if (!CanMoveHorizontally() && !CanMoveVertically()) return false;
    return StartOf(row) >= offset && EndOf(row) <= offset + WindowLength();
}

bool ScrollController::IsRectFull() const {
    // The last row ends at `contentLength`, so this holds while `offset` is at most 0.
    return !datas.empty() && contentLength <= EndOf(*datas.back()) - offset;
}

bool ScrollController::CheckOnBottom() const {
    if (datas.empty() || lastIndex < Length() - 1) return false;
    const double windowTop = IsHorizontal() ? 0 : -offset;
    // In a vertical list, a last row at -450 with height 50 ends at -500, which a window of 300
    // reaches at `offset` 200.
    return datas.back()->position - datas.back()->height >= windowTop - windowSize.y;
}

float ScrollController::StartOf(const ScrollData& row) const {
    return Signed(row.position);
}

float ScrollController::LengthOf(const ScrollData& row) const {
    return IsHorizontal() ? row.width : row.height;
}

void ScrollController::RequirePanel() const {
    if (!panel) throw Error("the list \"{}\" needs SetParent first", Name());
}

void ScrollController::PlaceAtEnd(ScrollData& row) {
    // Taken before the length grows: in a vertical list, heights 100 and 50 give the positions 0
    // and -100 and a `contentLength` of 150.
    row.position = Signed(contentLength);
    contentLength += LengthOf(row);
}

void ScrollController::RecomputePositions() {
    contentLength = 0;
    for (const auto& row : datas) PlaceAtEnd(*row);
}

} // namespace tarnwick
