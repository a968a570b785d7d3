#include "engine/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/object/fields.h"
#include "engine/physics/bullet.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<MeshCollider> registration;

struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3&, btScalar fraction, int, int) override { return fraction; }
};

} // namespace

struct MeshCollider::Tree {
    explicit Tree(Mesh& source) : mesh(source), revision(source.Revision()) {
        source.Check();
        const MeshData& data = source.Data();
        const auto corner = [&](std::size_t i) {
            return ToBullet(data.positions[data.indices[i]]);
        };
        for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
            triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
        shape.emplace(&triangles, /*useQuantizedAabbCompression=*/false);
    }

    Ref<Mesh> mesh;
    std::uint32_t revision;
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

std::optional<SweepHit> MeshCollider::Sweep(const CapsuleSweep& sweep) const {
    Tree* current = CurrentTree();
    if (!current) return std::nullopt;
    const Node& node = GetNode();
    btScaledBvhTriangleMeshShape scaled(&*current->shape, ToBullet(node.WorldScale()));
    return SweepAgainst(scaled, node.Position(), node.Rotation(), sweep);
}

void MeshCollider::Declare(Fields& fields) {
    Collider::Declare(fields);
    fields("mesh", mesh);
}

std::optional<float> MeshCollider::IntersectLocal(Vector3 from, Vector3 to) const {
    Tree* current = CurrentTree();
    if (!current) return std::nullopt;
    NearestTriangle nearest(ToBullet(from), ToBullet(to));
    current->shape->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (nearest.m_hitFraction >= 1) return std::nullopt;
    return nearest.m_hitFraction;
}

Bounds MeshCollider::LocalBounds() const {
    const Ref<Mesh> used = MeshInUse();
    return used ? used->GetBounds() : Bounds{};
}

Ref<Mesh> MeshCollider::MeshInUse() const {
    if (mesh) return mesh;
    const Ref<MeshFilter> filter = Owner().GetComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

MeshCollider::Tree* MeshCollider::CurrentTree() const {
    const Ref<Mesh> used = MeshInUse();
    if (!used || used->Data().indices.size() < 3) {
        tree = nullptr;
    } else if (!tree || tree->mesh != used || tree->revision != used->Revision()) {
        tree = std::make_unique<Tree>(*used);
    }
    return tree.get();
}

} // namespace tarnwick
