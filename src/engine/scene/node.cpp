/*
 * Works out a node's place in the world from its position, rotation and scale relative to its
 * parent, and the other way round. The world matrix is cached: a change marks the node and those
 * below it stale, and `Refresh` rebuilds from the parent's matrix. Changing the parent can keep
 * the place in the world by recomputing the local values first.
 */
#include "engine/scene/node.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<Node> registration;

Vector3 Reciprocal(Vector3 scale) {
    // An axis scaled to nothing has no inverse; 0 keeps the matrix finite, where a division would
    // give infinity.
    const auto of = [](float value) { return std::abs(value) > 1e-12f ? 1 / value : 0; };
    return {of(scale.x), of(scale.y), of(scale.z)};
}

} // namespace

void Node::ResetLocal() {
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(Vector3(1));
}

Quaternion Node::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Node::WorldScale() const {
    // Undoing the rotation leaves the scale on the diagonal. Skew, which comes from a turned node
    // under an unevenly scaled parent, lies off the diagonal and is dropped.
    const glm::mat3 unturned =
        glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
    // Takes the parent's turn off: under a parent at 30 degrees, 90 about the same axis is stored
    // as 60.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Matrix4 Node::WorldToLocal() const {
    // Undoes the steps of `Compose` in reverse: position, then rotation, then scale. The parent's
    // inverse is applied before all of these.
    const Matrix4 undo = Compose({}, {}, Reciprocal(localScale)) *
                         Compose(glm::conjugate(localRotation) * -localPosition,
                                 glm::conjugate(localRotation), Vector3(1));
    return parent ? undo * parent->WorldToLocal() : undo;
}

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
    Node* const target = newParent.Get();
    if (target == parent) return;
    // Comes before any change, so a refused move leaves the node as it was. A node counts as under
    // itself, so it cannot be its own parent either.
    if (target && target->IsUnder(*this)) throw Error("\"{}\" cannot lie under itself", Name());

    if (keep == Keep::World) {
        // World values have to be read while the old parent is in place, which is why `MoveUnder`
        // comes last.
        const Matrix4 world = LocalToWorld();
        const Matrix4 local = target ? target->WorldToLocal() * world : world;
        localPosition = local[3];
        localRotation = target ? glm::conjugate(target->Rotation()) * Rotation() : Rotation();
        const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(localRotation)) * glm::mat3(local);
        localScale = {unturned[0].x, unturned[1].y, unturned[2].z};
    }
    Owner().MoveUnder(target);
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

std::vector<Ref<Node>> Node::CopyChildren() const {
    std::vector<Ref<Node>> copy;
    // Holds references of its own, so a caller can go through the list while children are moved.
    for (Node* child : children) copy.emplace_back(*child);
    return copy;
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("\"{}\" has no child {}", Name(), index);
    return *children[index];
}

Ref<Node> Node::Find(std::string_view path) {
    if (path.empty()) return *this;
    const std::string_view name = path.substr(0, path.find('/'));
    // For "a/b" the rest is "b". For a plain "a" the `min` stops at the end, and the empty rest
    // makes the child return itself.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    for (Node* child : children) {
        if (child->Name() != name) continue;
        // Siblings may share a name, so when one lacks the rest of the path the search goes on to
        // the next.
        if (Ref<Node> found = child->Find(rest)) return found;
    }
    return nullptr;
}

void Node::DestroyNow() {
    if (!IsDestroyed()) Log::Error("the node of \"{}\" ends only with its object", Name());
}

void Node::MarkStale() {
    // Everything below a stale node must be stale already, so the walk can end here.
    if (std::exchange(isStale, true)) return;
    for (Node* child : children) child->MarkStale();
}

void Node::Refresh() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
    isStale = false;
    // Skips 0 when the counter wraps, so a refreshed node never has revision 0.
    if (++revision == 0) ++revision;
}

} // namespace tarnwick
