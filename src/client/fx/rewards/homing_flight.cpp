/*
 * Integrates a reward's motion frame by frame: `Step` applies the slowing burst, waits out most of
 * it, then gains speed towards the goal until one stride covers what is left.
 */
#include "client/fx/rewards/homing_flight.h"

#include "base/clock.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {
constexpr float shareOfBurstBeforeHoming = 0.8f;
}

// A burst of 0.5 s loses its whole speed in that time, and homing starts after 0.4 s, so the two
// overlap at the end.
HomingFlight::HomingFlight(Vector3 burstSpeed, float burstTime, float homingAcceleration)
    : explodeMoveSpeed(burstSpeed),
      explodeMoveAcc(burstTime > 0 ? -burstSpeed / burstTime : Vector3()),
      explodeMoveTime(burstTime),
      moveToTargetAcc(homingAcceleration),
      moveToTargetWaitTime(burstTime * shareOfBurstBeforeHoming) {}

bool HomingFlight::Step(Node& node, Vector3 goal) {
    const float deltaTime = Clock::Instance().DeltaTime();
    if (explodeMoveTime > 0) {
        // Limited to the time left, so that a long frame cannot push the speed past zero and send
        // the node backwards.
        const float step = std::min(deltaTime, explodeMoveTime);
        node.SetPosition(node.Position() + explodeMoveSpeed * step);
        explodeMoveSpeed += explodeMoveAcc * step;
        explodeMoveTime -= step;
    }
    if (moveToTargetWaitTime > 0) {
        moveToTargetWaitTime -= deltaTime;
        return false;
    }

    moveToTargetSpeed += deltaTime * moveToTargetAcc;
    const float stride = deltaTime * moveToTargetSpeed;
    // Tested before moving, so a fast node never overshoots the goal.
    if (distance(node.Position(), goal) <= stride) return true;
    node.SetPosition(MoveTowards(node.Position(), goal, stride));
    return false;
}

} // namespace tarnwick
