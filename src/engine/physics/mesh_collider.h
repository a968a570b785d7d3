#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace tarnwick {

class Mesh;

/// The triangles of a mesh, which rays and characters meet from either side.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    std::optional<SweepHit> Sweep(const CapsuleSweep& sweep) const override;
    void Declare(Fields& fields) override;

    Ref<Mesh> mesh; ///< When empty, that of its object's `MeshFilter`.

private:
    struct Tree;

    std::optional<float> IntersectLocal(Vector3 from, Vector3 to) const override;
    Bounds LocalBounds() const override;

    Ref<Mesh> MeshInUse() const;

    /// Built for the first query after the mesh has changed. Null while there are no triangles.
    Tree* CurrentTree() const;

    mutable std::unique_ptr<Tree> tree;
};

} // namespace tarnwick
