#pragma once

#include <optional>
#include <vector>

#include "base/maths.h"
#include "engine/animation/animated.h"

namespace tarnwick {

/// Walks its node to a destination on the `NavMesh` that it stands on, facing the way it goes.
class NavAgent final : public Animated {
public:
    /// The way is found again only for a destination that differs. False when there is none.
    bool SetDestination(Vector3 point);
    std::optional<Vector3> Destination() const { return destination; }

    bool IsMoving() const { return !corners.empty(); }

    void Declare(Fields& fields) override;

    float speed = 3.5f;
    float turnSpeed = 540; ///< In degrees a second.

private:
    void Advance(float deltaTime) override;
    void Face(Vector3 direction, float deltaTime);

    std::optional<Vector3> destination;
    bool hasWay = false;
    std::vector<Vector3> corners; ///< Those still ahead, the next one last.
};

} // namespace tarnwick
