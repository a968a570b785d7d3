#pragma once

#include "base/single.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace tarnwick {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0;
};

/// Questions to the running colliders.
class Physics : public Single<Physics> {
public:
    static constexpr float gravity = 9.81f;

    /// The nearest hit within `maxDistance`.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = {});

    /// The first obstacle in the way. The colliders of `mover` and below it are none, and neither
    /// are those of the interface.
    std::optional<SweepHit> Sweep(const CapsuleSweep& sweep, const Node& mover);

    template <class Visit>
    void ForEachBox(Visit&& visit) {
        colliders.ForEach([&](Collider& collider) {
            if (typeid(collider) == typeid(BoxCollider)) visit(static_cast<BoxCollider&>(collider));
        });
    }

private:
    friend class Collider;

    Roster<Collider> colliders;
};

} // namespace tarnwick
