#include "engine/physics/physics.h"

#include "engine/scene/scene_object.h"

namespace tarnwick {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    colliders.ForEach([&](Collider& collider) {
        if (!layers.Has(collider.Owner().Layer())) return;
        const std::optional<float> distance = collider.Intersect(ray);
        if (!distance || *distance > (nearest ? nearest->distance : maxDistance)) return;
        nearest = {collider, ray.PointAt(*distance), *distance};
    });
    return nearest;
}

std::optional<SweepHit> Physics::Sweep(const CapsuleSweep& sweep, const Node& mover) {
    std::optional<SweepHit> first;
    colliders.ForEach([&](Collider& collider) {
        if (collider.Owner().Layer() == Layers::ui || collider.GetNode().IsUnder(mover)) return;
        const std::optional<SweepHit> hit = collider.Sweep(sweep);
        if (hit && (!first || hit->fraction < first->fraction)) first = hit;
    });
    return first;
}

} // namespace tarnwick
