/*
 * Turns mouse and touch input into press, drag, click, hover and wheel events for the object under
 * the pointer. One pointer holds at a time: Press claims it, and the others are ignored until
 * Release lets go. The object picked at the press gets the drags and the release, wherever the
 * pointer has gone by then. A release goes through a last move, the end of a drag, the release
 * itself and then the click, which a drag rules out.
 */
#include "widgets/input/pointer_router.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"
#include "widgets/input/pointer_target.h"

namespace tarnwick {

namespace {

template <class... Args>
void Tell(Ref<SceneObject> object, void (PointerTarget::*event)(Args...), Args... args) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        auto* const target = dynamic_cast<PointerTarget*>(component.Get());
        // Asked just before each call, as an earlier handler may have disabled this component.
        if (target && component->IsRunning()) Guarded([&] { (target->*event)(args...); });
    }
}

/// Unlike `PickObject`, leaves the last hit as it was.
Ref<SceneObject> ObjectAt(Vector2 point) {
    return PointerCamera::Pick(point).value_or(PointerHit{}).object;
}

} // namespace

PointerRouter::PointerRouter() {
    frame = FrameLoop::Instance().On(FramePhase::Input, [this, &input = Input::Instance()] {
        for (const InputEvent& event : input.Events()) Route(event);
    });
    pauseWatch = Application::Instance().pauseChanged.Connect([this](bool isPaused) {
        // A pause ends the hold, without a click.
        if (isPaused && heldPointer) Release(*heldPointer, position, false);
    });
}

bool PointerRouter::IsOverInterface() const {
    // A held object answers for the pointer even when that has left it.
    Ref<SceneObject> object = heldObject;
    if (!object) object = ObjectAt(position);
    return object && Panel::Nearest(&object->GetNode());
}

Vector2 PointerRouter::PointOn(const Node& node, Vector2 screenPoint) const {
    if (!lastHit.camera) return {};
    const Ray ray = lastHit.camera->ScreenPointToRay(screenPoint);
    // A ray that misses the node's plane counts from its own start.
    const float distance = ray.DistanceToPlane(node.Position(), node.Forward()).value_or(0);
    return node.InverseTransformPoint(ray.PointAt(distance));
}

void PointerRouter::Route(const InputEvent& event) {
    switch (event.type) {
        using enum InputEvent::Type;
        case MouseMove: return Move(mouse, event.position);
        case MouseDown: return event.button == 0 ? Press(mouse, event.position) : void();
        case MouseUp: return event.button == 0 ? Release(mouse, event.position, true) : void();
        case TouchBegin: return Press(event.finger, event.position);
        case TouchMove: return Move(event.finger, event.position);
        case TouchEnd: return Release(event.finger, event.position, true);
        // Uses the last known position, so that the move made within Release finds no change and
        // cannot start a drag.
        case TouchCancel: return Release(event.finger, position, false);
        case Wheel:
            // Picking here would replace lastHit, whose camera PointOn uses during a drag.
            if (heldPointer) return;
            position = event.position;
            return Tell(PickObject(), &PointerTarget::OnWheel, event.wheel);
        default: return;
    }
}

void PointerRouter::Press(int pointer, Vector2 point) {
    if (heldPointer == pointer) Release(pointer, position, false); // Its release was lost.
    if (heldPointer) return;
    heldPointer = pointer;
    position = pressPosition = point;
    heldObject = PickObject();
    isOverHeldObject = true;
    // Sent even when the press hit nothing; listeners then get an empty reference.
    pressed.EmitThrough(Guarded, heldObject);
    Tell(heldObject, &PointerTarget::OnPress, true);
}

void PointerRouter::Move(int pointer, Vector2 point) {
    // With nothing held the mouse alone gets through, so fingers do not hover.
    if (heldPointer.value_or(mouse) != pointer) return;
    Vector2 delta = point - std::exchange(position, point);
    if (!heldPointer) return Hover(PickObject());
    if (!heldObject.Identity() || delta == Vector2()) return;

    // A copy, as heldObject may change while the handlers run.
    const Ref<SceneObject> object = heldObject;
    if (!isDragging) {
        if (length(TotalDelta()) <= dragThreshold) return;
        isDragging = true;
        // The first drag covers the whole way and not just the last step, so what was held back
        // below the threshold is not lost. Were the threshold 10, two steps of 6 to the right
        // would give nothing, and then a start with a drag of 12.
        delta = TotalDelta();
        dragStarted.EmitThrough(Guarded, object);
        Tell(object, &PointerTarget::OnDragStart);
    }
    dragged.EmitThrough(Guarded, object, delta);
    Tell(object, &PointerTarget::OnDrag, delta);

    const bool isOver = ObjectAt(position) == object;
    // Told on the step that leaves the object, and again only once the pointer has come back and
    // left anew.
    if (std::exchange(isOverHeldObject, isOver) && !isOver) Tell(object, &PointerTarget::OnDragOut);
}

void PointerRouter::Release(int pointer, Vector2 point, bool mayClick) {
    if (heldPointer != pointer) return;
    // Comes while the pointer is still held, so the last stretch counts as dragging, and a release
    // far from the press becomes a drag instead of a click.
    Move(pointer, point);
    // The hold is cleared before the handlers below run, so they find the router free.
    heldPointer.reset();
    const Ref<SceneObject> object = std::exchange(heldObject, nullptr);
    const bool wasDragging = std::exchange(isDragging, false);
    if (wasDragging) {
        dragEnded.EmitThrough(Guarded, object);
        Tell(object, &PointerTarget::OnDragEnd);
    }
    released.EmitThrough(Guarded);
    Tell(object, &PointerTarget::OnPress, false);
    if (mayClick && !wasDragging && object) Click(object);
}

void PointerRouter::Click(const Ref<SceneObject>& object) {
    const double now = Clock::Instance().RealTime();
    const bool isDouble = lastClicked == object && now - lastClickTime < doubleClickTime;
    // A double click uses up both clicks: of three quick ones the second is double and the third
    // starts afresh.
    lastClicked = isDouble ? nullptr : object;
    lastClickTime = now;
    Tell(object, &PointerTarget::OnClick);
    if (isDouble) Tell(object, &PointerTarget::OnDoubleClick);
}

void PointerRouter::Hover(const Ref<SceneObject>& object) {
    if (hovered == object) return;
    // The new object is stored before the old one hears that it was left.
    Tell(std::exchange(hovered, object), &PointerTarget::OnHover, false);
    Tell(object, &PointerTarget::OnHover, true);
}

Ref<SceneObject> PointerRouter::PickObject() {
    const std::optional<PointerHit> hit = PointerCamera::Pick(position);
    // A miss keeps the last hit, so PointOn still has a camera when the pointer is over nothing.
    if (hit) lastHit = *hit;
    return hit ? hit->object : nullptr;
}

} // namespace tarnwick
