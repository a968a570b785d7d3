#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tarnwick {

/// A prize wheel that spins its object clockwise, and slows down toward the end.
class DialEffect final : public Component {
public:
    using CallBack = std::function<void()>;

    /// The object's wheel, added if it has none.
    static Ref<DialEffect> GetDialEffect(SceneObject& object);

    /// Back to angle 0, with no callback. A wheel has no speed before its first `Reset`, and what
    /// is left of a spin goes on after one.
    void Reset();

    /// Adds the full turns and `angle` degrees to what is left. The last frame may overshoot.
    void SetDialAngle(float angle, CallBack onStopped);

    void Declare(Fields& fields) override;

    float TestAngle = 120;          ///< Free for the scripts.
    int beforeTimeRotateCircle = 3; ///< Full turns.
    float minSpeed = 15;            ///< In degrees a second.
    float maxSpeed = 600;
    float cutSpeedAngle = 800; ///< It slows down over this many degrees.

private:
    void OnCreate() override { callback = nullptr; }
    void OnUpdate() override;

    void TurnTo(float angle);

    float remainAngle = 0;
    float currentAngle = 0;
    float rotateSpeed = 0;
    CallBack callback;
};

} // namespace tarnwick
