/*
 * Turns pointer drags, wheel notches and scroll bar changes into movement of a panel's content.
 * `Drag` moves the content at once and adds up the distance, from which `OnLateUpdate` derives a
 * velocity; after the release `Coast` spends that velocity. The wheel only adds to
 * `pendingScroll`, which `TurnWheel` pays out over the following frames. `Settle` ends these
 * movements by closing a gap at the window's edge, at once or with a `PanelSpring`. Bars are fed
 * from the measured position every frame and feed back through `SetScrollAmount`.
 */
#include "widgets/controls/scroll_view.h"

#include "base/clock.h"
#include "engine/scene/scene_object.h"
#include "widgets/controls/panel_spring.h"
#include "widgets/controls/slider.h"
#include "widgets/core/panel.h"
#include "widgets/input/pointer_router.h"
#include "widgets/layout/content_area.h"

namespace tarnwick {

namespace {

const Registration<ScrollView> viewRegistration;
const Registration<ScrollDragger> draggerRegistration;

// Smaller gaps count as none. It also keeps the divisor in `ScrollAmount` above zero when the
// content just fits.
constexpr float smallestGap = 0.05f;
constexpr float pullPastEnd = 0.5f; ///< The share of a drag that content beyond its end follows.
constexpr float restingSpeed = 20;

// Rates of exponential approach, a second.
constexpr float springStrength = 13;
constexpr float friction = 3;
constexpr float frictionPastEnd = 30;
constexpr float velocityTracking = 25;
constexpr float wheelEasing = 18;

// Splitting a time into shorter steps covers the same share in total, so motion does not depend on
// the frame rate. Rate 25 over 0.02 seconds gives about 0.39.
float ShareCovered(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

} // namespace

void ScrollView::MoveRelative(Vector3 relative) {
    // `Gap` points the way that would close it, so a negative product means that this drag widens
    // it. Dragging back toward the window is not slowed.
    if (isDragging && isElastic && dot(Gap(), Vector2(relative)) < 0) relative *= pullPastEnd;
    Owner().GetOrAddComponent<Panel>()->ScrollTo(GetNode().LocalPosition() + relative);
}

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    // The flags act as factors of 0 or 1, so a gap on an axis that was not asked for is ignored.
    const Vector2 gap = Gap() * Vector2(horizontal, vertical);
    if (length(gap) < smallestGap) return false;

    // Left in place, these would push the content out again while it is being pulled back.
    velocity = {};
    pendingScroll = 0;
    if (instant) {
        MoveRelative(ToParentSpace(gap));
    } else {
        PanelSpring::Begin(Owner(), GetNode().LocalPosition() + ToParentSpace(gap), springStrength);
    }
    return true;
}

Vector2 ScrollView::ScrollAmount() const {
    const auto [window, content] = Measure();
    // Both components are distances hidden before the window, from the left and from the top.
    // Content 500 tall in a window of 200, with its top 75 above the window's, gives 75 / 300 =
    // 0.25.
    const Vector2 passed(window.x - content.x, content.Max().y - window.Max().y);
    return clamp(passed / max(content.Size() - window.Size(), smallestGap), 0.0f, 1.0f);
}

void ScrollView::SetScrollAmount(Vector2 amount) {
    Halt();
    const auto [window, content] = Measure();
    // The amount counts down from the top while rectangles count up from the bottom, hence the
    // flip.
    const Vector2 fraction(Clamp01(amount.x), 1 - Clamp01(amount.y));
    // Lays the same fraction of both rectangles on one another. For 0.25 in the example of
    // `ScrollAmount`, the point 375 up the content meets the point 150 up the window, which leaves
    // 75 above the top.
    MoveRelative(
        ToParentSpace((PointIn(window, fraction) - PointIn(content, fraction)) * MaskOf(movement)));
}

// `isDragging` stays false until the pointer moves, so a press and release alone calls neither
// drag handler.
void ScrollView::Grab() {
    Halt();
    PointerRouter& router = PointerRouter::Instance();
    dragWatch = router.dragged.Connect([this](const auto&, Vector2 delta) { Drag(delta); });
    releaseWatch = router.released.Connect([this] { Release(); });
}

void ScrollView::Scroll(float notches) {
    // A spring still running would pull against the wheel.
    PanelSpring::Stop(Owner());
    pendingScroll += notches * wheelStep;
}

void ScrollView::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("movement", movement);
    fields("hasMomentum", hasMomentum);
    fields("isElastic", isElastic);
    fields("wheelStep", wheelStep);
    fields("horizontalBar", horizontalBar);
    fields("verticalBar", verticalBar);
}

void ScrollView::OnStart() {
    LinkBar(horizontalBar, 0);
    LinkBar(verticalBar, 1);
}

void ScrollView::OnLateUpdate() {
    const float elapsed = Clock::Instance().UnscaledDeltaTime();
    // Velocity is a distance divided by this time. What was dragged stays in `draggedThisFrame`
    // for the next frame that has a length.
    if (elapsed <= 0) return;
    if (isDragging) {
        // A frame without movement counts as zero speed, so content held still before the release
        // loses its velocity and is not thrown.
        const Vector2 current = std::exchange(draggedThisFrame, {}) / elapsed;
        velocity = mix(velocity, current, ShareCovered(velocityTracking, elapsed));
    } else if (pendingScroll != 0) {
        TurnWheel(elapsed);
    } else if (velocity != Vector2()) {
        Coast(elapsed);
    }
    if (horizontalBar || verticalBar) UpdateBars();
}

void ScrollView::OnDisable() {
    dragWatch = {};
    releaseWatch = {};
    // The exchange stands first so that the flag is cleared whatever the velocity is.
    const bool wasMoving = std::exchange(isDragging, false) || velocity != Vector2();
    velocity = {};
    pendingScroll = 0;
    if (wasMoving) Settle(true);
}

ScrollView::Extent ScrollView::Measure() const {
    const Ref<Panel> panel = Owner().GetComponent<Panel>();
    const Rect window = panel ? panel->Window() : Rect{};
    // With no content area the window stands in for it, so there is no gap.
    const Rect content = ContentArea(GetNode(), GetNode()).value_or(window);
    const Vector2 size = max(content.Size(), window.Size());
    // Small content is stretched right and down from its top left corner. Content 50 tall in a
    // window of 300 counts as 300 tall with the same top.
    return {window, {content.x, content.Max().y - size.y, size.x, size.y}};
}

Vector2 ScrollView::Gap() const {
    const auto [window, content] = Measure();
    // The content is at least as large as the window, so on each axis at most one of the two terms
    // differs from zero. A content bottom 10 above the window's gives -10.
    const Vector2 gap =
        min(window.Min() - content.Min(), 0.0f) + max(window.Max() - content.Max(), 0.0f);
    return gap * MaskOf(movement);
}

Vector3 ScrollView::ToParentSpace(Vector2 move) const {
    // The panel is moved by its local position, which is in its parent's space, so the node's own
    // scale and rotation have to be applied to the move.
    return GetNode().LocalRotation() * (GetNode().LocalScale() * Vector3(move, 0));
}

void ScrollView::Drag(Vector2 screenDelta) {
    if (!std::exchange(isDragging, true)) {
        // The handler is copied, so it may replace the member while it runs. It may also stop the
        // view, hence the check after it.
        if (const auto handler = onDragStarted) handler();
        if (!IsRunning()) return;
    }
    const PointerRouter& router = PointerRouter::Instance();
    // Both points are taken before the content moves, as its node is the space they are measured
    // in.
    const Vector2 before = router.PointOn(GetNode(), router.Position() - screenDelta);
    const Vector2 move = (router.PointOn(GetNode()) - before) * MaskOf(movement);
    draggedThisFrame += move;
    MoveRelative(ToParentSpace(move));
    if (!isElastic && IsRunning()) Settle(true);
}

void ScrollView::Release() {
    dragWatch = {};
    releaseWatch = {};
    const bool wasDragging = std::exchange(isDragging, false);
    if (!hasMomentum) velocity = {};
    // Content beyond its end loses its velocity here and returns. Otherwise the velocity is left
    // for `Coast`.
    Settle(!isElastic);
    if (const auto handler = wasDragging ? onDragFinished : nullptr) handler();
}

void ScrollView::Coast(float elapsed) {
    MoveRelative(ToParentSpace(velocity * elapsed));
    const bool isPastEnd = length(Gap()) >= smallestGap;
    // Over 0.02 seconds about 94% of the velocity is kept within the bounds, but only 55% past the
    // end.
    velocity *= 1 - ShareCovered(isPastEnd ? frictionPastEnd : friction, elapsed);
    if (length(velocity) < restingSpeed) velocity = {};
    // Elastic content runs on until its velocity is spent and then springs back. Other content is
    // put back in the same frame.
    if (isPastEnd && (!isElastic || velocity == Vector2())) Settle(!isElastic);
}

void ScrollView::TurnWheel(float elapsed) {
    // The last unit is taken whole, as a share of the rest would never bring it to zero. Of 120
    // units, a frame of 0.02 seconds moves about 36.
    const float step =
        pendingScroll * (std::abs(pendingScroll) < 1 ? 1 : ShareCovered(wheelEasing, elapsed));
    pendingScroll -= step;
    velocity = {};
    MoveRelative(ToParentSpace(CanMoveVertically() ? Vector2(0, -step) : Vector2(step, 0)));
    // At an end this also clears `pendingScroll`, so surplus notches do not delay a turn the other
    // way.
    Settle(true);
}

void ScrollView::Halt() {
    PanelSpring::Stop(Owner());
    velocity = draggedThisFrame = {};
    pendingScroll = 0;
}

void ScrollView::Settle(bool instant) {
    RestrictWithinBounds(instant, CanMoveHorizontally(), CanMoveVertically());
}

void ScrollView::LinkBar(const Ref<ScrollBar>& bar, int axis) {
    if (!bar) return;
    // Top to bottom makes the bar's 0 the top, as it is in `ScrollAmount`.
    bar->direction = axis == 0 ? SlideDirection::LeftToRight : SlideDirection::TopToBottom;
    bar->onChange.Add([view = Ref<ScrollView>(*this), bar, axis] {
        if (!view || view->isUpdatingBars) return;
        Vector2 amount = view->ScrollAmount();
        // The other axis keeps the amount it has now.
        amount[axis] = bar->Value();
        view->SetScrollAmount(amount);
    });
}

void ScrollView::UpdateBars() {
    const auto [window, content] = Measure();
    const Vector2 shown = window.Size() / max(content.Size(), 1.0f);
    const Vector2 amount = ScrollAmount();
    // Without the flag, `SetValue` would come back through the bar's handler to `SetScrollAmount`,
    // whose `Halt` would stop the motion being shown.
    isUpdatingBars = true;
    for (const int axis : {0, 1}) {
        const Ref<ScrollBar> bar = axis == 0 ? horizontalBar : verticalBar;
        if (!bar) continue;
        // Set before the value, since drawing the handle uses both.
        bar->barSize = shown[axis];
        bar->SetValue(amount[axis]);
    }
    isUpdatingBars = false;
}

void ScrollDragger::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("scrollView", scrollView);
}

void ScrollDragger::OnPress(bool isPressed) {
    // Releases are ignored here because `Grab` has the view watch the router for them.
    if (const Ref<ScrollView> view = RunningView(); view && isPressed) view->Grab();
}

void ScrollDragger::OnWheel(float notches) {
    if (const Ref<ScrollView> view = RunningView()) view->Scroll(notches);
}

Ref<ScrollView> ScrollDragger::RunningView() const {
    const Ref<ScrollView> view =
        scrollView ? scrollView : Owner().GetComponentInParents<ScrollView>();
    return view && view->IsRunning() ? view : nullptr;
}

} // namespace tarnwick
