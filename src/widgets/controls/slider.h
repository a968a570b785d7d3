#pragma once

#include "engine/scene/component.h"
#include "widgets/core/handler_list.h"
#include "widgets/input/pointer_target.h"

namespace tarnwick {

class Widget;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// Shows a value from 0 to 1 as a part of its foreground. With a collider on its object the user
/// can set it; without one it is a progress bar.
class Slider : public Component, public PointerTarget {
public:
    float Value() const { return value; }
    void SetValue(float newValue);

    void Declare(Fields& fields) override;

    /// Laid out as the full bar. When empty, the child "Foreground".
    Ref<Widget> foreground;
    /// Kept at the value's place. When empty, the child "Thumb".
    Ref<Node> thumb;
    SlideDirection direction = SlideDirection::LeftToRight;
    int steps = 0; ///< With 2 or more, the number of values that it can take.
    HandlerList onChange;

protected:
    void OnEnable() override;
    void OnLateUpdate() override { ShowValue(); }
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;

    virtual void ShowValue();

    /// Draws the foreground between two fractions of the way along it.
    void ShowSpan(float start, float end);

    /// How far along the foreground the pointer is. It may lie beyond both ends.
    float PointerFraction() const;

private:
    Vector2 FractionAt(float along, float across) const;

    float value = 0;
};

/// A slider whose foreground is a handle that travels along it.
class ScrollBar final : public Slider {
public:
    void Declare(Fields& fields) override;

    float barSize = 1; ///< The handle's share of the whole length.

private:
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void ShowValue() override;

    float grip = 0; ///< From the handle's start to where it is held.
};

} // namespace tarnwick
