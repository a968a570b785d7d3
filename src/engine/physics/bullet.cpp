#include "engine/physics/bullet.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace tarnwick {

std::optional<SweepHit> SweepAgainst(btCollisionShape& shape, Vector3 position, Quaternion rotation,
                                     const CapsuleSweep& sweep) {
    const btCapsuleShape capsule(sweep.radius, std::max(sweep.height - 2 * sweep.radius, 0.0f));
    const btTransform from(btQuaternion::getIdentity(), ToBullet(sweep.from));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(sweep.to));
    const btTransform place({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));

    btCollisionObject obstacle;
    obstacle.setCollisionShape(&shape);
    obstacle.setWorldTransform(place);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&capsule, from, to, &obstacle, &shape, place, result, 0);
    if (!result.hasHit()) return std::nullopt;
    return SweepHit{result.m_closestHitFraction, FromBullet(result.m_hitNormalWorld)};
}

} // namespace tarnwick
