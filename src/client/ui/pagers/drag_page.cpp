/*
 * Shows a row of pages with three slots, of which the middle one is the current page. A drag moves
 * the slots with the pointer; at its end `PlayTween` gives the slots new roles by rotating
 * `pageList`, or `PlayResetTween` keeps them, and tweens slide each to its place. When the middle
 * tween ends, `TweenPosEnd` gives the slots their pages and makes the end call. `SetData` comes
 * before `SetPage`, and both need the slots that `OnCreate` takes from the children.
 * `UIDragDragPage` passes drags on to the pager around its object, as drags of the page.
 */
#include "client/ui/pagers/drag_page.h"

#include "base/clock.h"
#include "base/error.h"
#include "client/core/timer_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_settings.h"
#include "widgets/input/pointer_router.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

const Registration<DragPage> pagerRegistration;
const Registration<UIDragDragPage> forwarderRegistration;

constexpr float steepestDrag = 30; ///< In degrees from the horizontal.
constexpr double longestFlick = 0.5;
constexpr float shortestFlick = 10;

double Now() {
    return Clock::Instance().RealTime();
}

Vector2 PointerPosition() {
    const Input& input = Input::Instance();
    return input.Touches().empty() ? input.MousePosition() : input.Touches().front().position;
}

float UnitsPerPixel() {
    return UIManager::Instance().UICamera()->orthographicSize;
}

/// Passes every drag on to `pager`; with `standIn`, as a drag on that object.
std::vector<Subscription> WatchDrags(const Ref<DragPage>& pager, const Ref<SceneObject>& standIn) {
    PointerRouter& router = PointerRouter::Instance();
    std::vector<Subscription> watches;
    watches.push_back(router.dragStarted.Connect([pager, standIn](const Ref<SceneObject>& object) {
        if (pager) pager->OnPageDragStart(standIn ? standIn : object);
    }));
    watches.push_back(router.dragged.Connect([pager](auto&, Vector2) {
        if (pager) pager->OnPageDrag();
    }));
    watches.push_back(router.dragEnded.Connect([pager](auto&) {
        if (pager) pager->OnPageDragEnd();
    }));
    return watches;
}

} // namespace

void DragPage::SetData(DragPageEntity parameters, int pageCount, int width, bool loops,
                       bool autoPlays) {
    if (pageCount < 0) throw Error("a pager cannot have {} pages", pageCount);
    // This throws without slots, so it runs before a field is changed. `PlaceOf` puts the slots at
    // this height.
    pageY = CurrentPageTF().LocalPosition().y;
    pageParam = std::move(parameters);
    maxPage = pageCount;
    pageWidth = width;
    loopDragMode = loops;
    autoPlayMode = autoPlays;
}

void DragPage::SetPage(int index) {
    RequireSlots();
    // With no pages this gives -1; `std::clamp` would not allow an upper bound below the lower.
    currentPage = std::min(std::max(index, 0), maxPage - 1);
    dragWatches = WatchDrags(*this, nullptr);
    if (autoPlayMode) {
        PostponeAutoPlay();
        // The timer only polls: the turn is due once `autoStartTime` has passed, so a drag can
        // postpone it without touching the timer.
        TimerManager::Instance().Add(
            timeId, [this](int) { TimerCallBack(); }, 1, TimerManager::forever, false);
    }
    SetShowPage();
}

void DragPage::SetPageTween(bool isLeft) {
    RequireSlots();
    PostponeAutoPlay();
    if (!isMoving) PlayTween(isLeft);
}

void DragPage::RefreshData() {
    RequireSlots();
    // `Report` makes the data call even when the index is the same, which `SetPageData` would
    // skip.
    for (const Slot slot : {left, middle, right}) Report(slot, pageList[slot].index);
}

void DragPage::Clear() {
    Stop();
    ResetPage();
}

void DragPage::Adaptive(int width, int height) {
    for (const Page& page : pageList) {
        if (page.widget) page.widget->SetSize({width, height});
    }
}

void DragPage::OnPageDragStart(const Ref<SceneObject>& object) {
    if (isDrag || !object || object->Tag() != "DragPage") return;
    RequireSlots();
    isDrag = true;
    downPos = currentPos = PointerPosition();
    startTime = Now();
}

void DragPage::OnPageDrag() {
    if (!isDrag || isMoving || isLock) return;
    const Vector2 before = std::exchange(currentPos, PointerPosition());
    if (currentPos == downPos) return;
    CheckLockPanel(currentPos - downPos);
    if (!isLock) MovePage((currentPos.x - before.x) * UnitsPerPixel());
}

void DragPage::OnPageDragEnd() {
    if (!std::exchange(isDrag, false)) return;
    PostponeAutoPlay();
    const float dx = (currentPos.x - downPos.x) * UnitsPerPixel();
    // Dragging left asks for the next page and right for the one before; without wrapping, the
    // last and the first page have none there and slide back.
    const bool hasNeighbour = loopDragMode || currentPage != (dx < 0 ? maxPage - 1 : 0);
    const bool isFar = std::abs(dx) >= pageWidth / pageOffWidth;
    const bool isFlick = Now() - startTime < longestFlick && std::abs(dx) > shortestFlick;
    if (!isLock && hasNeighbour && (isFar || isFlick)) return PlayTween(dx < 0);
    PlayResetTween();
}

Node& DragPage::CurrentPageTF() const {
    RequireSlots();
    return *pageList[middle].transform;
}

void DragPage::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("duration", duration);
    fields("pageOffWidth", pageOffWidth);
    fields("autoSpace", autoSpace);
}

void DragPage::OnCreate() {
    if (GetNode().ChildCount() < 3) throw Error("the pager \"{}\" needs three children", Name());
    for (const Slot slot : {left, middle, right}) {
        SceneObject& child = GetNode().Child(slot).Owner();
        const Ref<TweenPosition> tween = child.AddComponent<TweenPosition>();
        tween->SetEnabled(false);
        tween->duration = duration;
        pageList[slot] = {child.GetNode(), tween, child.GetComponent<Widget>()};
    }
}

void DragPage::OnDestroy() {
    // `Clear` would also report -1 for each slot; here the callbacks are dropped without a last
    // call.
    Stop();
    pageParam = {};
}

void DragPage::RequireSlots() const {
    if (std::ranges::all_of(pageList, [](const Page& page) { return bool(page.tweenPos); })) return;
    throw Error("the pager \"{}\" has never been active, or lacks a slot", Name());
}

Vector3 DragPage::PlaceOf(Slot slot) const {
    return {static_cast<float>(slot - middle) * pageWidth, pageY, 0};
}

int DragPage::Wrapped(int pageIndex) const {
    return pageIndex < 0 ? maxPage - 1 : pageIndex >= maxPage ? 0 : pageIndex;
}

void DragPage::SetShowPage() {
    for (const Slot slot : {left, middle, right}) SetPageData(slot, currentPage + slot - middle);
    if (const auto callBack = pageParam.endCallBack) callBack();
}

void DragPage::SetPageData(Slot slot, int pageIndex) {
    // Turning by itself goes on past the last page, so it wraps here even without `loopDragMode`.
    if ((loopDragMode || autoPlayMode) && maxPage > 0) pageIndex = Wrapped(pageIndex);
    if (pageIndex != pageList[slot].index) return Report(slot, pageIndex);
    PutInPlace(slot);
}

void DragPage::Report(Slot slot, int pageIndex) {
    PutInPlace(slot);
    Page& page = pageList[slot];
    const int oldIndex = std::exchange(page.index, pageIndex);
    // A copy, since the callback may itself replace `pageParam`. The new index is stored before
    // the call, so a call back into the pager finds it.
    const auto callBack = pageParam.dataCallBack;
    if (callBack && page.transform) callBack(*page.transform, pageIndex, oldIndex);
}

void DragPage::PutInPlace(Slot slot) {
    if (const Ref<Node>& node = pageList[slot].transform) node->SetLocalPosition(PlaceOf(slot));
}

void DragPage::ResetPage() {
    isLock = isMoving = isDrag = false;
    for (const Slot slot : {left, middle, right}) Report(slot, -1);
    SetPanelClip(Clipping::Soft);
}

void DragPage::Stop() {
    dragWatches.clear();
    if (TimerManager* timers = TimerManager::Existing()) timers->Remove(timeId);
    for (const Page& page : pageList) {
        if (page.tweenPos) page.tweenPos->SetEnabled(false);
    }
    // The scroll lock is a shared setting, so it is lifted here only if this pager took it.
    if (std::exchange(holdsScrollLock, false)) WidgetSettings::Instance().isScrollLocked = false;
}

void DragPage::CheckLockPanel(Vector2 total) {
    bool& isScrollLocked = WidgetSettings::Instance().isScrollLocked;
    // Once the lock is taken, by this drag or elsewhere, the direction is not judged again.
    if (isScrollLocked) return;
    const float angle = AngleBetween({total, 0}, Axis::right);
    // A drag of 100 across and 20 up is at about 11 degrees and moves the pages; 100 across and
    // 100 up makes 45 and holds them still until the drag ends.
    isLock = angle > steepestDrag && angle < 180 - steepestDrag;
    isScrollLocked = holdsScrollLock = !isLock;
}

void DragPage::MovePage(float dx) {
    SetPanelClip(Clipping::ConstrainOnly);
    for (const Slot slot : {left, middle, right}) {
        // At either end the slot that would have come into view stays put, and the others follow
        // the pointer.
        const bool isBeyondEnd = (slot == right && dx < 0 && currentPage == maxPage - 1) ||
                                 (slot == left && dx > 0 && currentPage == 0);
        if (isBeyondEnd && !loopDragMode) continue;
        Node& node = *pageList[slot].transform;
        node.SetLocalPosition(node.LocalPosition() + Axis::right * dx);
    }
    SetPanelClip(Clipping::Soft);
}

void DragPage::SetPanelClip(Clipping clipping) {
    for (const Ref<Panel>& panel : pageParam.panelList) {
        if (panel) panel->clipping = clipping;
    }
}

void DragPage::SetPageNo(bool isLeft) {
    currentPage = Wrapped(currentPage + (isLeft ? 1 : -1));
}

void DragPage::PlayTween(bool isLeft) {
    SetPageNo(isLeft);
    // Turning left makes slots A, B, C into B, C, A, and turning right into C, A, B. The slot that
    // changes sides is moved at once and gets its page only in `TweenPosEnd`; the others slide
    // from where the drag left them.
    std::ranges::rotate(pageList, pageList.begin() + (isLeft ? middle : right));
    PutInPlace(isLeft ? right : left);
    PlayTweens();
}

void DragPage::PlayResetTween() {
    isDrag = isLock = false;
    PlayTweens();
}

void DragPage::PlayTweens() {
    isMoving = true;
    for (const Slot slot : {left, middle, right}) {
        TweenPosition& tween = *pageList[slot].tweenPos;
        tween.from = pageList[slot].transform->LocalPosition();
        tween.to = PlaceOf(slot);
        // Clearing drops the end call of a turn cut short by this one, so that `TweenPosEnd` runs
        // for the newest turn.
        tween.onFinished.Clear();
        tween.Replay();
    }
    pageList[middle].tweenPos->onFinished.AddOnce([self = Ref<DragPage>(*this)] {
        if (self) self->TweenPosEnd();
    });
}

void DragPage::TweenPosEnd() {
    // The flags are cleared before the callbacks run, so that these may start the next turn.
    isLock = isMoving = isDrag = false;
    WidgetSettings::Instance().isScrollLocked = holdsScrollLock = false;
    // The middle slot has its page already, unless a second turn began before the first had ended.
    SetShowPage();
}

void DragPage::PostponeAutoPlay() {
    autoStartTime = Now() + autoSpace;
}

void DragPage::TimerCallBack() {
    // The wait starts over while the pager is hidden, dragged or turning, so it does not turn the
    // moment that ends.
    if (!Owner().IsActiveInScene() || isDrag || isMoving) return PostponeAutoPlay();
    if (Now() >= autoStartTime) SetPageTween(true);
}

void UIDragDragPage::OnStart() {
    mStarted = true;
    FindPager();
}

void UIDragDragPage::OnEnable() {
    // Before `OnStart` nothing is looked up; a later enabling looks again, since the object may
    // have a new parent by then.
    if (mStarted) FindPager();
}

void UIDragDragPage::FindPager() {
    const Ref<DragPage> pager = Owner().GetComponentInParents<DragPage>();
    if (!pager || !GetNode().Parent()) return;
    const Ref<BoxCollider> page = GetNode().Parent()->Owner().GetComponentInParents<BoxCollider>();
    // A collider outside the pager is no page of it. The page's object stands in for the dragged
    // one, so `OnPageDragStart` checks the tag of the page.
    if (page && page->GetNode().IsUnder(pager->GetNode())) {
        dragWatches = WatchDrags(pager, page->Owner());
    }
}

} // namespace tarnwick
