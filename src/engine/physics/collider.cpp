#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/object/fields.h"
#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

const Registration<Collider> colliderRegistration;
const Registration<BoxCollider> boxRegistration;

/// Gives flat boxes a volume for the arithmetic.
constexpr float skin = 1e-4f;

} // namespace

std::optional<float> Collider::Intersect(const Ray& ray) const {
    // Only the stretch that passes the shape is tested, which turns most rays away cheaply and
    // keeps the precision of the rest whatever their length.
    const Bounds bounds = LocalBounds().Transformed(GetNode().LocalToWorld());
    const float radius = glm::length(bounds.Size()) / 2 + skin;
    const float middle = glm::dot(bounds.Center() - ray.origin, ray.direction);
    if (middle < -radius || glm::distance(ray.PointAt(middle), bounds.Center()) > radius) {
        return std::nullopt;
    }
    const float start = std::max(middle - 2 * radius, 0.0f);
    const float end = middle + 2 * radius;

    const Matrix4 toLocal = GetNode().WorldToLocal();
    const std::optional<float> fraction = IntersectLocal(MultiplyPoint(toLocal, ray.PointAt(start)),
                                                         MultiplyPoint(toLocal, ray.PointAt(end)));
    if (!fraction) return std::nullopt;
    return std::lerp(start, end, *fraction);
}

void Collider::OnEnable() {
    Physics::Instance().colliders.Join(*this, seat);
}

void Collider::OnDisable() {
    seat.Leave();
}

std::optional<SweepHit> BoxCollider::Sweep(const CapsuleSweep& sweep) const {
    const Node& node = GetNode();
    btBoxShape box(ToBullet(glm::abs(size * node.WorldScale()) / 2.0f + skin));
    return SweepAgainst(box, node.TransformPoint(center), node.Rotation(), sweep);
}

void BoxCollider::Declare(Fields& fields) {
    Collider::Declare(fields);
    fields("center", center);
    fields("size", size);
}

std::optional<float> BoxCollider::IntersectLocal(Vector3 from, Vector3 to) const {
    const Bounds box = LocalBounds();
    const btVector3 min = ToBullet(box.min - skin);
    const btVector3 max = ToBullet(box.max + skin);
    if (TestPointAgainstAabb2(min, max, ToBullet(from))) return std::nullopt;

    btScalar fraction = 1;
    btVector3 normal;
    if (!btRayAabb(ToBullet(from), ToBullet(to), min, max, fraction, normal)) return std::nullopt;
    return fraction;
}

} // namespace tarnwick
