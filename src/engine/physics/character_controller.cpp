#include "engine/physics/character_controller.h"

#include "base/clock.h"
#include "engine/object/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

const Registration<CharacterController> registration;

/// Kept to every surface, so that the next sweep does not begin in contact.
constexpr float clearance = 0.005f;
constexpr int maxSlides = 4;
constexpr float minGroundNormalY = 0.7f;

} // namespace

void CharacterController::Move(Vector3 motion) {
    Vector3 position = GetNode().Position() + center;
    isGrounded = false;
    for (int slide = 0; slide < maxSlides && Normalized(motion) != Vector3{}; ++slide) {
        const std::optional<SweepHit> hit =
            Physics::Instance().Sweep({position, position + motion, radius, height}, GetNode());
        if (!hit) {
            position += motion;
            break;
        }
        position += motion * hit->fraction + hit->normal * clearance;
        motion *= 1 - hit->fraction;
        motion -= hit->normal * glm::dot(motion, hit->normal);
        isGrounded |= hit->normal.y >= minGroundNormalY;
    }
    GetNode().SetPosition(position - center);
}

void CharacterController::SimpleMove(Vector3 velocity) {
    const float deltaTime = Clock::Instance().DeltaTime();
    fallSpeed = (isGrounded ? 0 : fallSpeed) + Physics::gravity * deltaTime;
    // A standing character must reach across its clearance to find that it still stands.
    const float drop = std::max(fallSpeed * deltaTime, isGrounded ? 2 * clearance : 0);
    Move({velocity.x * deltaTime, -drop, velocity.z * deltaTime});
}

void CharacterController::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("radius", radius);
    fields("height", height);
    fields("center", center);
}

} // namespace tarnwick
