#pragma once

#include <optional>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A capsule that stands upright, on its way from one place to another.
struct CapsuleSweep {
    Vector3 from; ///< Of its centre.
    Vector3 to;
    float radius = 0;
    float height = 0;
};

struct SweepHit {
    float fraction = 1; ///< How much of the way is free.
    Vector3 normal;
};

/// A shape that rays hit and characters bump into while it is running. It follows its node with no
/// step in between: a query always sees the scene as it is.
class Collider : public Component {
public:
    /// The distance to where the ray enters the shape. Nothing from inside, or for a miss.
    std::optional<float> Intersect(const Ray& ray) const;

    virtual std::optional<SweepHit> Sweep(const CapsuleSweep& sweep) const = 0;

protected:
    /// How far along the segment, which is in the node's space, the shape begins.
    virtual std::optional<float> IntersectLocal(Vector3 from, Vector3 to) const = 0;
    virtual Bounds LocalBounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Roster<Collider>::Seat seat;
};

/// It may be flat, as those of the interface are.
class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { center = value; }
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { size = value; }

    std::optional<SweepHit> Sweep(const CapsuleSweep& sweep) const override;
    void Declare(Fields& fields) override;

private:
    std::optional<float> IntersectLocal(Vector3 from, Vector3 to) const override;
    Bounds LocalBounds() const override { return Bounds::FromCenter(center, glm::abs(size)); }

    Vector3 center;
    Vector3 size{1};
};

} // namespace tarnwick
