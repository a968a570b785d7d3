#pragma once

#include "base/signal.h"
#include "base/single.h"
#include "widgets/input/pointer_camera.h"

namespace tarnwick {

struct InputEvent;

/// Turns the left mouse button and the fingers into the events of `PointerTarget`. One gesture runs
/// at a time: a second finger is ignored until the first is lifted.
class PointerRouter : public Single<PointerRouter> {
public:
    static constexpr float dragThreshold = 10; ///< In screen pixels.
    static constexpr double doubleClickTime = 0.35;

    PointerRouter();

    /// In screen pixels.
    Vector2 Position() const { return position; }
    /// How far the pointer has moved since it was pressed.
    Vector2 TotalDelta() const { return position - pressPosition; }

    /// What the pointer was last found over.
    const PointerHit& LastHit() const { return lastHit; }

    /// Whether a widget's collider is under the pointer, or has the press that is going on.
    bool IsOverInterface() const;

    /// Where the pointer, or a point of the screen, meets the plane of `node`, in that node's
    /// space and as the camera of the last hit sees it.
    Vector2 PointOn(const Node& node) const { return PointOn(node, position); }
    Vector2 PointOn(const Node& node, Vector2 screenPoint) const;

    // These come for every drag that began on a collider, before the object itself is told. The
    // drag goes on, and ends, even if the object is destroyed meanwhile: its handle is then false.
    Signal<const Ref<SceneObject>&> dragStarted;
    Signal<const Ref<SceneObject>&, Vector2> dragged;
    Signal<const Ref<SceneObject>&> dragEnded;

    /// Every press, with an empty handle when it meets nothing, and every release.
    Signal<const Ref<SceneObject>&> pressed;
    Signal<> released;

private:
    static constexpr int mouse = -1;

    void Route(const InputEvent& event);
    void Press(int pointer, Vector2 point);
    void Move(int pointer, Vector2 point);
    void Release(int pointer, Vector2 point, bool mayClick);
    void Click(const Ref<SceneObject>& object);
    void Hover(const Ref<SceneObject>& object);
    Ref<SceneObject> PickObject();

    Vector2 position;
    Vector2 pressPosition;
    PointerHit lastHit;
    Ref<SceneObject> hovered;

    std::optional<int> heldPointer; ///< `mouse`, or a finger.
    Ref<SceneObject> heldObject;
    bool isDragging = false;
    bool isOverHeldObject = false;

    Ref<SceneObject> lastClicked;
    double lastClickTime = 0;

    Subscription frame;
    Subscription pauseWatch;
};

} // namespace tarnwick
