#pragma once

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Moves its node as an upright capsule that slides along colliders and never enters them.
class CharacterController final : public Component {
public:
    void Move(Vector3 motion);

    /// One frame's move at `velocity` along the ground, with gravity in place of its y.
    void SimpleMove(Vector3 velocity);

    /// The last move ended on something flat enough to stand on.
    bool IsGrounded() const { return isGrounded; }

    void Declare(Fields& fields) override;

    float radius = 0.5f;
    float height = 2;
    Vector3 center; ///< From the node's position, in world units.

private:
    float fallSpeed = 0;
    bool isGrounded = false;
};

} // namespace tarnwick
