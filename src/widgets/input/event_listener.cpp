/*
 * Passes pointer events on to the handlers set on it, and keeps a larger collider while a
 * shrinking button is held. Dispatch chooses between the plain and the parameter form; press and
 * drag hand over more than the object and so choose for themselves. OnStart works out the two
 * collider sizes once, and whatever ends a hold, be it a release, a drag or a disabling, puts the
 * resting size back.
 */
#include "widgets/input/event_listener.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/widget_settings.h"
#include "widgets/input/press_scale.h"
#include "widgets/sprites/sprite_widget.h"

namespace tarnwick {

namespace {
const Registration<EventListener> registration;

constexpr const char* clickSound = "sfx_ui_click";
} // namespace

EventListener& EventListener::Get(SceneObject& object) {
    return *object.GetOrAddComponent<EventListener>();
}

void EventListener::OnStart() {
    const Ref<BoxCollider> collider = Owner().GetComponent<BoxCollider>();
    const Ref<PressScale> pressScale = Owner().GetComponent<PressScale>();
    if (!collider || !pressScale) return;
    const Vector2 scale = pressScale->PressedScale();
    // Dividing by such a scale would give an endless or reversed size.
    if (scale.x <= 0 || scale.y <= 0) return;

    selfBoxCollider = collider;
    autoChangeColliderSize = true;
    noramlColliderSize = collider->Size();
    // Cancels the shrinking: a width of 95 pressed to 0.95 becomes 100, which again covers 95 on
    // the screen.
    pressedColliderSize = noramlColliderSize / Vector3(scale, 1);
}

void EventListener::OnDisable() {
    // The release will not reach an object that was hidden while it was held.
    if (isColliderEnlarged) SizeCollider(false);
}

void EventListener::OnPress(bool isPressed) {
    SizeCollider(isPressed);
    // Called through a copy, since a handler that replaces itself would otherwise destroy the
    // function that is running.
    if (const BoolDelegate plain = onPress) {
        plain(Owner(), isPressed);
    } else if (const BoolParamDelegate withParameter = onParamPress) {
        withParameter(Owner(), isPressed, std::any(parameter));
    }
}

void EventListener::OnClick() {
    SizeCollider(false);
    // A click that nobody handles makes no sound and is not announced.
    if (!onClick && !onParamClick) return;

    PlayClickSound();
    if (const auto announce = WidgetSettings::Instance().announceClick) announce(Owner());
    Dispatch(onClick, onParamClick);
}

void EventListener::OnDoubleClick() {
    Dispatch(onDoubleClick, onParamDoubleClick);
}

void EventListener::OnDragStart() {
    Dispatch(onDragStart, onParamDragStart);
}

void EventListener::OnDrag(Vector2 delta) {
    // The plain form also hears of a delta of zero; the parameter form is not given the delta and
    // is skipped then.
    if (const VectorDelegate plain = onDrag) {
        plain(Owner(), delta);
    } else if (delta != Vector2()) {
        Dispatch(nullptr, onParamDrag);
    }
}

void EventListener::OnDragOut() {
    SizeCollider(false);
    Dispatch(onDragOut, onParamDragOut);
}

void EventListener::OnDragEnd() {
    SizeCollider(false);
    // Two calls, so that the second checks anew whether the first handler destroyed the object.
    Dispatch(onDragEnd, nullptr);
    Dispatch(nullptr, onParamDragEnd);
}

void EventListener::SizeCollider(bool isPressed) {
    if (!autoChangeColliderSize || !selfBoxCollider) return;
    isColliderEnlarged = isPressed;
    selfBoxCollider->SetSize(isPressed ? pressedColliderSize : noramlColliderSize);
}

void EventListener::PlayClickSound() {
    // Looked up when first needed, so a sprite assigned beforehand stays.
    if (!sprite) sprite = Owner().GetComponent<SpriteWidget>();
    if (!sprite || sprite->soundType == ClickSound::None) return;
    if (const auto& play = WidgetSettings::Instance().playSound) play(clickSound);
}

void EventListener::Dispatch(Delegate plain, ParamDelegate withParameter) {
    if (IsDestroyed()) return;
    if (plain) {
        plain(Owner());
    } else if (withParameter) {
        withParameter(Owner(), std::any(parameter));
    }
}

} // namespace tarnwick
