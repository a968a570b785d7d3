/*
 * Eases an object between multiples of the scale it has at rest. Pointer events only choose the
 * factor to aim for, and updates move the scale towards it in unscaled time. The resting scale is
 * held from the first change of aim until the ease back to 1 ends or the component is disabled.
 */
#include "widgets/input/press_scale.h"

#include "base/clock.h"
#include "engine/object/fields.h"
#include "engine/scene/node.h"
#include "widgets/core/widget_settings.h"

namespace tarnwick {

namespace {
const Registration<PressScale> registration;
}

Vector3 PressScale::PressedScale() const {
    return useDefault && !hasStarted ? WidgetSettings::Instance().defaultPressScale : pressed;
}

void PressScale::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("hover", hover);
    fields("pressed", pressed);
    fields("duration", duration);
    fields("useDefault", useDefault);
}

void PressScale::OnStart() {
    // Has to run before `hasStarted` is set, since from then on `PressedScale` answers with
    // `pressed` alone.
    pressed = PressedScale();
    if (useDefault) duration = defaultDuration;
    hasStarted = true;
}

void PressScale::OnUpdate() {
    if (progress == 1) return;
    // A duration of 0 or less jumps straight to the end, which also avoids the division.
    progress =
        duration > 0 ? Clamp01(progress + Clock::Instance().UnscaledDeltaTime() / duration) : 1;
    GetNode().SetLocalScale(*restingScale * mix(fromFactor, toFactor, progress));
    if (progress == 1 && toFactor == Vector3(1)) restingScale.reset();
}

void PressScale::OnDisable() {
    if (restingScale) GetNode().SetLocalScale(*restingScale);
    restingScale.reset();
    isHovered = isHeld = false;
    toFactor = Vector3(1);
    progress = 1;
}

void PressScale::OnHover(bool isOver) {
    isHovered = isOver;
    Aim();
}

void PressScale::OnPress(bool isPressed) {
    isHeld = isPressed;
    Aim();
}

void PressScale::Aim() {
    const Vector3 factor = isHeld ? PressedScale() : isHovered ? hover : Vector3(1);
    if (factor == toFactor) return;
    if (!restingScale) restingScale = GetNode().LocalScale();
    // Sets out from the factor reached so far: released halfway to 0.95, it eases from 0.975 back
    // to 1 without a jump.
    fromFactor = mix(fromFactor, toFactor, progress);
    toFactor = factor;
    progress = 0;
}

} // namespace tarnwick
