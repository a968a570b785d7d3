/*
 * Moves the window by changing the offset and then laying out. A jump or a drag step sets the
 * offset directly; an ease sets a target, which OnLateUpdate approaches frame by frame. The end of
 * a drag starts an ease, either as a fling or to bring the window back within the rows.
 */
#include "base/clock.h"
#include "client/ui/lists/scroll_controller.h"
#include "client/ui/lists/scroll_data.h"
#include "client/ui/manager/lua_view.h"
#include "widgets/input/pointer_router.h"

namespace tarnwick {

namespace {

constexpr double longestFling = 0.3; ///< In seconds.
constexpr int flingSteps = 20;       ///< A fling repeats the last drag step this often.
// The share of the remaining distance covered per second: a frame of 0.02 seconds covers 0.2 of
// it.
constexpr float easingRate = 10;

} // namespace

void ScrollController::MoveToPosition(float position, bool isRefresh) {
    offset = Bounded(Signed(position));
    SetItems(isRefresh);
}

void ScrollController::MoveTo(int index, bool isRefresh) {
    if (index >= Length()) return;
    offset = StartOf(GetData(index));
    SetItems(isRefresh);
}

void ScrollController::MoveTo(const ScrollData& row, bool isTop, bool isTween, bool isRefresh) {
    double target = StartOf(row);
    // With a window of 400 at offset 300, a row that ends at 900 gives 500. One that ends at 600
    // gives 300, so the window stays.
    if (!isTop) target = std::max<double>(offset, EndOf(row) - WindowLength());
    const float travel = contentLength - WindowLength();
    MoveWindow(travel < 0 ? 0 : std::min<double>(target, travel), isTween, isRefresh);
}

void ScrollController::MoveToCenter(const ScrollData& row, bool isTween, bool isRefresh) {
    // A row of 100 at 1000 in a window of 500 gives 1000 - 200 = 800, which puts both middles at
    // 1050.
    MoveWindow(Bounded(StartOf(row) + (LengthOf(row) - WindowLength()) / 2), isTween, isRefresh);
}

void ScrollController::MoveToBottom(const ScrollData& row, bool isTween, bool isRefresh) {
    const bool staysAtStart = contentLength <= WindowLength() || LengthOf(row) > WindowLength();
    MoveWindow(staysAtStart ? 0 : EndOf(row) - WindowLength(), isTween, isRefresh);
}

void ScrollController::MoveRelative(Vector3 relative) {
    // A drag takes over from a running ease, which would otherwise pull against it.
    isMove = false;
    lastStep = IsHorizontal() ? -relative.x : relative.y;
    // Not bounded, so a drag can go past either end until it is released.
    offset += lastStep;
    // The view hears of it before the layout, so rows that its script adds now are part of that
    // layout.
    if (CheckOnBottom()) CallLuaFunction();
    SetItems(false);
}

bool ScrollController::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    if (instant || !(horizontal || vertical)) return false;
    // Across the axis the window always lies at its start.
    const double tested = horizontal == IsHorizontal() ? offset : 0;
    // Both ends count as outside, so a list that rests exactly at 0 is eased too.
    if (tested > 0 && tested < contentLength - WindowLength()) return false;
    SetMovePos(true);
    pendingScroll = 0;
    return true;
}

void ScrollController::CallLuaFunction() {
    if (const std::shared_ptr<LuaView> view = nowView.lock()) view->ScrollCallBack();
}

void ScrollController::OnCreate() {
    onDragStarted = [this] { OnDragStarted(); };
}

void ScrollController::OnLateUpdate() {
    // A mere click also restricts the list, and must not fling it by a step of an earlier drag.
    if (!IsDragging()) lastStep = 0;
    // Each step of an ease lays out, which also serves a layout that is due.
    if (isMove) return CheckMove();
    if (isLayoutDue) SetItems(false);
}

void ScrollController::OnDestroy() {
    dragEndWatch = {};
    moveCallBack = nullptr;
}

double ScrollController::Bounded(double value) const {
    // The lower limit is applied last: 300 of rows in a window of 500 allow at most -200, which
    // becomes 0.
    return std::max(0.0, std::min<double>(value, contentLength - WindowLength()));
}

void ScrollController::OnDragStarted() {
    startTime = Clock::Instance().RealTime();
    dragEndWatch = PointerRouter::Instance().dragEnded.Connect([this](auto&) { OnDragEnded(); });
}

void ScrollController::OnDragEnded() {
    dragEndWatch = {};
    if (Clock::Instance().RealTime() - startTime <= longestFling) return SetMovePos(true);
    RestrictWithinBounds(false, CanMoveHorizontally(), CanMoveVertically());
}

void ScrollController::SetMovePos(bool isSpeed) {
    // From offset 100, a last step of 12 aims at 100 + 20 * 12 = 340, if the rows reach that far.
    movePos = Bounded(isSpeed ? offset + flingSteps * lastStep : offset);
    isMove = true;
}

void ScrollController::MoveWindow(double target, bool isTween, bool isRefresh) {
    isMove = isTween;
    isMoveRefresh = isTween && isRefresh;
    (isTween ? movePos : offset) = target;
    if (!isTween) SetItems(isRefresh);
}

void ScrollController::CheckMove() {
    // Read before it is cleared below, so that the last step refreshes as well.
    const bool refresh = isMoveRefresh;
    // Each step covers only a part of what is left, so the ease ends by jumping the last unit.
    if (std::abs(movePos - offset) < 1) {
        offset = movePos;
        isMove = isMoveRefresh = false;
    } else {
        offset = Lerp(offset, movePos, easingRate * Clock::Instance().DeltaTime());
    }
    SetItems(refresh);
}

} // namespace tarnwick
