#pragma once

#include <functional>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "widgets/core/pivot.h"
#include "widgets/input/pointer_target.h"

namespace tarnwick {

class Panel;
class ScrollBar;

/// Scrolls the widgets of the panel on its object behind that panel's window. Drags and the wheel
/// reach it through a `ScrollDragger`.
///
/// Whatever moves the content goes through `MoveRelative`, and whatever pulls it back through
/// `RestrictWithinBounds`. A subclass that replaces both, and the two frame hooks, owns the motion.
class ScrollView : public Component {
public:
    bool CanMoveHorizontally() const { return movement != Axes::Vertical; }
    bool CanMoveVertically() const { return movement != Axes::Horizontal; }
    bool IsDragging() const { return isDragging; }

    virtual void MoveRelative(Vector3 relative);

    /// Pulls back content that has left a gap in the window. True when there was one.
    virtual bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);

    /// Shows the content's top left corner.
    void ResetPosition() { SetScrollAmount({}); }

    /// From (0, 0) at the content's top left to (1, 1) at its bottom right.
    Vector2 ScrollAmount() const;
    void SetScrollAmount(Vector2 amount);

    /// Stops the content, and lets it follow the pointer that is down until that is released. It
    /// goes on when the object that was pressed is gone, as a row that scrolls out may be.
    void Grab();
    void Scroll(float notches);

    void Declare(Fields& fields) override;

    Axes movement = Axes::Vertical;
    bool hasMomentum = true;
    bool isElastic = true; ///< The content can be pulled past its ends, and springs back.
    float wheelStep = 120; ///< Units a notch.
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;

    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// What the wheel has asked for and the content has not yet moved.
    float pendingScroll = 0;

private:
    /// The window and the content in the panel's space. Content smaller than the window counts as
    /// filling it from the top left.
    struct Extent {
        Rect window;
        Rect content;
    };

    Extent Measure() const;

    /// The move that would close the gap.
    Vector2 Gap() const;
    Vector3 ToParentSpace(Vector2 move) const;

    void Drag(Vector2 screenDelta);
    void Release();
    void Coast(float elapsed);
    void TurnWheel(float elapsed);
    void Halt();
    void Settle(bool instant);
    void LinkBar(const Ref<ScrollBar>& bar, int axis);
    void UpdateBars();

    bool isDragging = false;
    bool isUpdatingBars = false;
    Vector2 draggedThisFrame;
    Vector2 velocity;
    Subscription dragWatch;
    Subscription releaseWatch;
};

/// Lets drags and the wheel on its object's collider move a scroll view.
class ScrollDragger final : public Component, public PointerTarget {
public:
    void Declare(Fields& fields) override;

    Ref<ScrollView> scrollView; ///< When empty, the nearest one above at the time.

private:
    void OnPress(bool isPressed) override;
    void OnWheel(float notches) override;
    Ref<ScrollView> RunningView() const;
};

} // namespace tarnwick
