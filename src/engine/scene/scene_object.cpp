/*
 * Builds, copies, rearranges and destroys trees of scene objects. World owns the objects, while
 * parent and child nodes hold plain pointers to each other, so Link and Unlink keep both sides in
 * step. A change of place or of the active switch ends in UpdateActivity, which renews
 * isActiveInScene from the top down and lists the components it affects; these are settled only
 * afterwards. Settling can run hooks, and hooks can change or destroy what is being worked on, so
 * handles are taken before it.
 */
#include "engine/scene/scene_object.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/object/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

/// Null when the type is none that makes components.
std::unique_ptr<Component> CreateComponent(const ObjectType* type) {
    std::unique_ptr<Object> object = type && type->create ? type->create() : nullptr;
    // The cast is tested before release, so an object of another kind is still owned here and is
    // deleted on return.
    if (!dynamic_cast<Component*>(object.get())) return nullptr;
    return std::unique_ptr<Component>(static_cast<Component*>(object.release()));
}

} // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    // The node is a member and not an entry in `components`, so it gets its owner here instead of
    // in Attach.
    node.owner = this;
}

SceneObject& SceneObject::Create(std::string name, const Ref<Node>& parent) {
    SceneObject& object = World::Instance().Adopt(new SceneObject(std::move(name)));
    if (parent) object.layer = parent->Owner().layer;
    object.Link(parent.Get());
    // There are no components yet, so this runs no hook and only works out isActiveInScene.
    object.SettleTree();
    return object;
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
    SceneObject& object = World::Instance().Adopt(new SceneObject(std::move(name)));
    // Without a SettleTree the root stays inactive in the scene, and UpdateActivity keeps it and
    // all below it so.
    object.isTemplate = true;
    return object;
}

// Copies in two passes. CopyTree first makes every twin, and only then are fields copied, because
// a field may refer to an object that comes later in the tree.
Ref<SceneObject> SceneObject::Instantiate(SceneObject& original, const Ref<Node>& parent) {
    std::vector<std::pair<Object*, Object*>> pairs;
    SceneObject& copy = original.CopyTree(nullptr, pairs);
    const CopyMap copies(pairs.begin(), pairs.end());
    for (const auto& [from, to] : pairs) Record(*from).CopyTo(*to, copies);

    // Taken before SettleTree, whose hooks may destroy the copy.
    const Ref<SceneObject> handle = copy;
    copy.name += "(Clone)";
    copy.Link(parent.Get());
    copy.SettleTree();
    return handle;
}

// Adds each original with its twin to `pairs`, parents before children. The copy stays inactive in
// the scene until the caller settles it.
SceneObject& SceneObject::CopyTree(Node* parent, std::vector<std::pair<Object*, Object*>>& pairs) {
    SceneObject& copy = World::Instance().Adopt(new SceneObject(name));
    copy.tag = tag;
    copy.layer = layer;
    // isTemplate and isKept are left out on purpose of the copied state: a copy of a template can
    // thus become active, and a copy of a kept root is not kept.
    copy.isActive = isActive;
    copy.node.localPosition = node.localPosition;
    copy.node.localRotation = node.localRotation;
    copy.node.localScale = node.localScale;
    copy.Link(parent);

    pairs.emplace_back(this, &copy);
    pairs.emplace_back(&node, &copy.node);
    for (const auto& component : components) {
        auto twin = CreateComponent(&ObjectType::Of(*component));
        pairs.emplace_back(component.get(), copy.Attach(std::move(twin)).Get());
    }
    for (Node* child : node.children) child->Owner().CopyTree(&copy.node, pairs);
    return copy;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::count) throw Error("there is no layer {}", value);
    layer = value;
}

void SceneObject::SetLayerInTree(int value) {
    // A bad layer throws at this object, which is visited first, so no layer in the tree has
    // changed by then.
    node.ForEachInTree([&](Node& each) { each.Owner().SetLayer(value); });
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActive, active) != active) SettleTree();
}

Ref<Component> SceneObject::AddComponent(std::string_view typeName) {
    std::unique_ptr<Component> component = CreateComponent(ObjectType::Find(typeName));
    if (!component) throw Error("{} is not a component that can be added", typeName);
    return Attach(std::move(component));
}

// Takes ownership, then settles the component. The list holds pointers, so `added` stays valid
// when a hook adds more components and the list grows.
Ref<Component> SceneObject::Attach(std::unique_ptr<Component> component) {
    if (isDying) throw Error("\"{}\" is being destroyed and takes no component", name);
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    const Ref<Component> handle = added;
    added.Settle();
    return handle;
}

std::unique_ptr<Component> SceneObject::Release(Component& component) {
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved out before the erase, which would otherwise delete the component. It must be in this
    // object's list.
    std::unique_ptr<Component> released = std::move(*place);
    components.erase(place);
    return released;
}

Ref<Component> SceneObject::GetComponent(std::string_view typeName) {
    const ObjectType* type = ObjectType::Find(typeName);
    // An unknown name gives an empty handle here, whereas AddComponent throws.
    if (!type) return nullptr;
    for (const auto& component : components) {
        if (type->matches(*component)) return *component;
    }
    return type->matches(node) ? Ref<Component>(node) : nullptr;
}

std::vector<Ref<Component>> SceneObject::GetComponentsInTree(std::string_view typeName,
                                                             Inactive inactive) {
    std::vector<Ref<Component>> found;
    const ObjectType* type = ObjectType::Find(typeName);
    for (Component* component : ComponentsInTree(inactive)) {
        if (type && type->matches(*component)) found.emplace_back(*component);
    }
    return found;
}

std::vector<Component*> SceneObject::ComponentsInTree(Inactive inactive) {
    std::vector<Component*> found;
    CollectComponents(inactive, found);
    return found;
}

// The own switch of each child is enough, as the walk stops at the first inactive object and never
// gets below it. The starting object is not tested.
void SceneObject::CollectComponents(Inactive inactive, std::vector<Component*>& found) {
    found.push_back(&node);
    for (const auto& component : components) found.push_back(component.get());
    for (Node* child : node.children) {
        SceneObject& object = child->Owner();
        if (object.isActive || inactive == Inactive::Include)
            object.CollectComponents(inactive, found);
    }
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) {
    const Ref<Node> child = node.Find(path);
    return child ? Ref<SceneObject>(child->Owner()) : nullptr;
}

bool SceneObject::SendMessage(std::string_view method, const std::string& text) {
    bool isReceived = false;
    // A list of handles, so a method may add or destroy components without upsetting the loop.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (!component || !component->isCreated) continue;
        bool hasMethod = true; // Stays so if the method throws.
        Guarded([&] { hasMethod = component->OnMessage(method, text); });
        // Does not end the loop: later components get the message too.
        isReceived |= hasMethod;
    }
    return isReceived;
}

// Does not take the node out of a former parent's list; Unlink has to come first, unless that list
// is emptied in another way, as in MakeRoots.
void SceneObject::Link(Node* parent) {
    node.parent = parent;
    if (parent) parent->children.push_back(&node);
    node.MarkStale();
}

void SceneObject::Unlink() {
    if (!node.parent) return;
    // From the back: the newest children are the ones that come and go.
    std::vector<Node*>& siblings = std::exchange(node.parent, nullptr)->children;
    // `base()` points one past the element found. For the last of three children it is the end,
    // index 3, and minus 1 gives index 2.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &node).base() - 1);
}

void SceneObject::MoveUnder(Node* parent) {
    const bool wasActive = isActiveInScene;
    Unlink();
    Link(parent);
    SettleTree();
    // Objects that were inactive before or are inactive now get no OnParentChanged.
    if (!wasActive || !isActiveInScene) return;
    for (Component* component : ComponentsInTree(Inactive::Skip)) {
        if (component->isRunning) component->Call(&Component::OnParentChanged);
    }
}

void SceneObject::MakeRoots(Node& holder) {
    std::vector<Component*> affected;
    // Emptying the list first cuts the holder off from the children, so destroying it later does
    // not take them along.
    for (Node* child : std::exchange(holder.children, {})) {
        child->Owner().Link(nullptr);
        child->Owner().UpdateActivity(affected);
    }
    for (Component* component : affected) component->Settle();
}

void SceneObject::SettleTree() {
    std::vector<Component*> affected;
    UpdateActivity(affected);
    for (Component* component : affected) component->Settle();
}

void SceneObject::UpdateActivity(std::vector<Component*>& affected) {
    // A root has no parent to ask: it counts as under an active one unless it is a template.
    const bool isParentActive = node.parent ? node.parent->Owner().isActiveInScene : !isTemplate;
    const bool active = isActive && isParentActive && !isDying;
    // The objects below depend on this value alone, so when it stays the same the whole subtree is
    // already right.
    if (std::exchange(isActiveInScene, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (Node* child : node.children) child->Owner().UpdateActivity(affected);
}

void SceneObject::DestroyNow() {
    // A hook that destroys the same object again ends here.
    if (std::exchange(isDying, true)) return;
    // With isDying set, this makes the whole tree inactive before the last hooks run.
    SettleTree();

    // The last hooks may move objects out of the tree, which spares them, and others into it.
    for (bool hasRunHooks = true; std::exchange(hasRunHooks, false) && !IsDestroyed();) {
        for (Component* component : ComponentsInTree(Inactive::Include)) {
            if (component->isDying || !component->isCreated) continue;
            // The list was made before this pass, and an earlier hook may have moved this
            // component's object out of the tree.
            if (!component->GetNode().IsUnder(node)) continue;
            component->RunLastHooks();
            // Calls for another pass, since the hook may have brought in new objects. The loop
            // ends after a pass without hooks.
            hasRunHooks = true;
        }
    }
    if (IsDestroyed()) return; // A hook has destroyed an object above this one.
    // Only the top needs this: the links below it go with the tree.
    Unlink();
    BuryTree();
}

void SceneObject::BuryTree() {
    isDying = true;
    for (Node* child : node.children) child->Owner().BuryTree();
    for (const auto& component : components) {
        component->isDying = true;
        component->Invalidate();
    }
    node.Invalidate();
    // Comes last because it gives up the ownership of this object. The parent's list of children
    // is not touched, so the loop in the caller stays valid.
    Bury(World::Instance().Release(*this));
}

} // namespace tarnwick
