#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "widgets/input/pointer_target.h"

namespace tarnwick {

/// Scales a button while it is held, or while a mouse is over it.
class PressScale final : public Component, public PointerTarget {
public:
    /// What `pressed` is once the component has started.
    Vector3 PressedScale() const;

    void Declare(Fields& fields) override;

    Vector3 hover{1};
    Vector3 pressed{0.95f};
    float duration = defaultDuration;
    bool useDefault = true; ///< Take the shared press scale and duration when starting.

private:
    static constexpr float defaultDuration = 0.05f;

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void Aim();

    bool hasStarted = false;
    bool isHovered = false;
    bool isHeld = false;

    /// Empty at rest, when others are free to scale the object.
    std::optional<Vector3> restingScale;
    Vector3 fromFactor{1};
    Vector3 toFactor{1};
    float progress = 1;
};

} // namespace tarnwick
