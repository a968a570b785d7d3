#pragma once

#include "base/maths.h"

namespace tarnwick {

class Node;

/// The motion of a reward: it bursts away and slows to rest, and shortly before that begins to fall
/// towards its goal ever faster.
class HomingFlight {
public:
    HomingFlight() = default;

    /// With no `burstTime` there is no burst.
    HomingFlight(Vector3 burstSpeed, float burstTime, float homingAcceleration);

    /// One frame's move. True when it is at the goal, where it does not move.
    bool Step(Node& node, Vector3 goal);

private:
    Vector3 explodeMoveSpeed;
    Vector3 explodeMoveAcc;
    float explodeMoveTime = 0;
    float moveToTargetSpeed = 0;
    float moveToTargetAcc = 0;
    float moveToTargetWaitTime = 0;
};

} // namespace tarnwick
