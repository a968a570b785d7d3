#pragma once

#include <span>
#include <vector>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A scene object's place: its transform, and its position in the hierarchy. Every scene object
/// has exactly one, which ends with it. Accessors without "Local" are in world space.
class Node final : public Component {
public:
    /// Which transform stays as it is when a node gets another parent.
    enum class Keep { World, Local };

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position) { Change(localPosition, position); }
    void SetLocalRotation(Quaternion rotation) { Change(localRotation, glm::normalize(rotation)); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale) { Change(localScale, scale); }

    /// No offset, no turn, scale one.
    void ResetLocal();

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a turned node lies under an unevenly scaled one.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vector3 target) { SetRotation(LookRotation(target - Position())); }

    Vector3 Right() const { return Rotation() * Axis::right; }
    Vector3 Up() const { return Rotation() * Axis::up; }
    Vector3 Forward() const { return Rotation() * Axis::forward; }

    const Matrix4& LocalToWorld() const {
        if (isStale) Refresh();
        return localToWorld;
    }

    /// An axis that is scaled to nothing maps to 0.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return MultiplyPoint(WorldToLocal(), world);
    }

    /// Differs from its last value when the world transform may have changed since. Never 0.
    std::uint32_t Revision() const {
        if (isStale) Refresh();
        return revision;
    }

    /// Null for a root.
    Node* Parent() const { return parent; }
    void SetParent(const Ref<Node>& newParent, Keep keep = Keep::World);

    /// Also true for the node itself.
    bool IsUnder(const Node& ancestor) const;

    /// Only for a walk that calls nothing which could change the hierarchy; see `CopyChildren`.
    std::span<Node* const> Children() const { return children; }
    std::vector<Ref<Node>> CopyChildren() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const;

    /// The descendant at a path of names such as "Center/Title", active or not. "" is the node
    /// itself.
    Ref<Node> Find(std::string_view path);

    /// Visits this node and then all below it, depth first. `visit` leaves the hierarchy as it is.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (Node* child : children) child->ForEachInTree(visit);
    }

    void DestroyNow() override;

private:
    friend class SceneObject;

    Node() = default;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkStale();
    }

    void MarkStale();
    void Refresh() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    Node* parent = nullptr;
    std::vector<Node*> children;

    // Everything below a stale node is stale too.
    mutable bool isStale = true;
    mutable std::uint32_t revision = 0;
    mutable Matrix4 localToWorld;
};

} // namespace tarnwick
