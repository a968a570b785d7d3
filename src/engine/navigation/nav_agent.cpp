/*
 * Moves a node along the corners of a path, one stride a frame, and turns it towards the way it
 * went. `SetDestination` gets the corners from the nearest navigation mesh and reverses them, so
 * that `Advance` can cheaply take them off the back.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/object/fields.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

const Registration<NavAgent> registration;

constexpr float maxDistanceToGround = 2;

} // namespace

bool NavAgent::SetDestination(Vector3 point) {
    // `hasWay` keeps the answer of the last search, as `corners` is also empty after arrival. A
    // repeated point that had no way gives false again without a new search.
    if (std::exchange(destination, point) == point) return hasWay;
    const Vector3 position = GetNode().Position();
    const Ref<NavMesh> mesh = NavMesh::Near(position, maxDistanceToGround);
    corners = mesh ? mesh->FindPath(position, point) : std::vector<Vector3>{};
    std::ranges::reverse(corners);
    return hasWay = !corners.empty();
}

void NavAgent::Declare(Fields& fields) {
    Animated::Declare(fields);
    fields("speed", speed);
    fields("turnSpeed", turnSpeed);
}

void NavAgent::Advance(float deltaTime) {
    if (corners.empty()) return;
    const Vector3 start = GetNode().Position();
    Vector3 position = start;
    for (float stride = speed * deltaTime; stride > 0 && !corners.empty();) {
        const Vector3 corner = corners.back();
        const float gap = distance(position, corner);
        position = MoveTowards(position, corner, stride);
        if (gap <= stride) corners.pop_back();
        // With a stride of 0.5 and a corner 0.2 away, the corner is dropped and 0.3 is left for
        // the next one. If the corner is 0.8 away the stride becomes -0.3, which ends the loop.
        stride -= gap;
    }
    GetNode().SetPosition(position);
    Face(position - start, deltaTime);
}

void NavAgent::Face(Vector3 direction, float deltaTime) {
    // Height is left out, so the agent stays upright on a slope.
    direction = Normalized({direction.x, 0, direction.z});
    const float angle = AngleBetween(GetNode().Forward(), direction);
    if (angle == 0) return;
    // The share of the remaining angle that this frame may cover: at 540 degrees a second, 0.02 s
    // allows 10.8 degrees, which is 0.12 of a turn of 90. The return above keeps the divisor from
    // being 0.
    GetNode().SetRotation(glm::slerp(GetNode().Rotation(), LookRotation(direction),
                                     Clamp01(turnSpeed * deltaTime / angle)));
}

} // namespace tarnwick
