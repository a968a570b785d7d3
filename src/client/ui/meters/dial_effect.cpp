/*
 * Turns a wheel by a stored remainder: `SetDialAngle` adds to it, and each frame takes off what
 * the wheel has turned. `Reset` supplies the first speed, so it comes before the first spin.
 */
#include "client/ui/meters/dial_effect.h"

#include "base/clock.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<DialEffect> registration;
}

Ref<DialEffect> DialEffect::GetDialEffect(SceneObject& object) {
    return object.GetOrAddComponent<DialEffect>();
}

void DialEffect::Reset() {
    TurnTo(0);
    callback = nullptr;
    rotateSpeed = maxSpeed;
}

void DialEffect::SetDialAngle(float angle, CallBack onStopped) {
    callback = std::move(onStopped);
    remainAngle += beforeTimeRotateCircle * 360.0f + angle;
}

void DialEffect::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("beforeTimeRotateCircle", beforeTimeRotateCircle);
    fields("minSpeed", minSpeed);
    fields("maxSpeed", maxSpeed);
    fields("cutSpeedAngle", cutSpeedAngle);
}

void DialEffect::OnUpdate() {
    if (!(remainAngle > 0)) return;
    const float step = Clock::Instance().DeltaTime() * rotateSpeed;
    TurnTo(currentAngle - step);
    remainAngle -= step;
    if (remainAngle < cutSpeedAngle) {
        // With the defaults, 400 degrees left give 400 * 600 / 800 = 300 degrees a second, and the
        // floor of 15 holds from 20 degrees on.
        rotateSpeed = std::max(minSpeed, remainAngle * maxSpeed / cutSpeedAngle);
    }
    // The callback is emptied before it runs, so it may start a spin with a callback of its own.
    if (remainAngle <= 0 && callback) std::exchange(callback, nullptr)();
}

void DialEffect::TurnTo(float angle) {
    currentAngle = angle;
    GetNode().SetLocalEulerAngles({0, 0, angle});
}

} // namespace tarnwick
