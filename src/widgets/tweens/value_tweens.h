#pragma once

#include "engine/object/fields.h"
#include "widgets/tweens/tween.h"

namespace tarnwick {

template <class T>
class ValueTween : public Tween {
public:
    void Declare(Fields& fields) override {
        Tween::Declare(fields);
        fields("from", from);
        fields("to", to);
    }

    T from;
    T to;

protected:
    explicit ValueTween(T initial) : from(initial), to(initial) {}

    virtual void SetValue(T value) = 0;

private:
    // Callers compare positions exactly: both ends, and an axis that stands still, must not drift.
    void Apply(float fraction) final {
        SetValue(fraction == 1 ? to : from + (to - from) * fraction);
    }
};

/// The local position.
class TweenPosition final : public ValueTween<Vector3> {
public:
    TweenPosition() : ValueTween({}) {}

private:
    void SetValue(Vector3 value) override;
};

/// The local rotation, as Euler angles, so it can turn more than once round.
class TweenRotation final : public ValueTween<Vector3> {
public:
    TweenRotation() : ValueTween({}) {}

private:
    void SetValue(Vector3 value) override;
};

class TweenScale final : public ValueTween<Vector3> {
public:
    TweenScale() : ValueTween(Vector3(1)) {}

private:
    void SetValue(Vector3 value) override;
};

/// The alpha of its object's panel, or else of its widget, or else of the first one below it.
class TweenAlpha final : public ValueTween<float> {
public:
    TweenAlpha() : ValueTween(1) {}

private:
    void SetValue(float value) override;
};

} // namespace tarnwick
