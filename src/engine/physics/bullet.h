#pragma once

// For the .cpp files of this folder only.

#include <optional>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/collider.h"

namespace tarnwick {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// `shape` has its world size, and stands at `position` turned by `rotation`.
std::optional<SweepHit> SweepAgainst(btCollisionShape& shape, Vector3 position, Quaternion rotation,
                                     const CapsuleSweep& sweep);

} // namespace tarnwick
