/*
 * Binds the object tree: the base class `Object`, assets, components, scene objects and nodes.
 * `BindScene` goes from bases to derived classes, with `Object` before `Asset` and `Component`,
 * and `Component` before `Node`. The free functions at the top become script methods whose first
 * parameter is the object they are called on; they turn optional script arguments into the
 * engine's enums.
 */
#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

Ref<Component> GetOrAddComponent(SceneObject& object, std::string_view typeName) {
    // Looking first keeps a repeated call from adding a second component: the first call adds one,
    // the next finds it.
    const Ref<Component> found = object.GetComponent(typeName);
    // An empty `Ref` counts as false, so adding happens only after a failed search. A name that is
    // no component class ends in the error of `AddComponent`.
    return found ? found : object.AddComponent(typeName);
}

std::vector<Ref<Component>> GetComponentsInTree(SceneObject& object, std::string_view typeName,
                                                std::optional<bool> withInactive) {
    // Leaving the argument out and passing false mean the same: inactive objects are skipped.
    return object.GetComponentsInTree(
        typeName, withInactive.value_or(false) ? Inactive::Include : Inactive::Skip);
}

Ref<Component> GetComponentInTree(SceneObject& object, std::string_view typeName,
                                  std::optional<bool> withInactive) {
    // Shares the search and its default with `GetComponentsInTree`, so the single result is the
    // first of that list. The whole list is gathered even though one entry is used.
    const std::vector<Ref<Component>> found = GetComponentsInTree(object, typeName, withInactive);
    // Depth first means that a deeper match can win over a shallower one. If the object has the
    // children B and C, and both C and a child D of B match, D is returned, because all below B
    // comes before C. The null result becomes nil.
    return found.empty() ? nullptr : found.front();
}

void SetParent(Node& node, const Ref<Node>& parent, std::optional<bool> keepWorld) {
    // By default the node stays where it is and its local values change. Take a root at x = 1 that
    // moves under an unturned, unscaled parent at x = 10: keeping the world place leaves it at 1
    // with a local x of -9, while keeping the local values puts it at 11. The parent is a `Ref` so
    // that it can be empty, which makes the node a root.
    node.SetParent(parent, keepWorld.value_or(true) ? Node::Keep::World : Node::Keep::Local);
}

void BindObjects(Binder& binder) {
    // `IsAlive` takes a `Ref` and not an `Object&`, so that nil and dead handles can be passed to
    // it at all. It is needed because Lua treats everything but nil and false as true: `if object
    // then` also passes for a destroyed object. After `Destroy` a script can still use the object
    // for the rest of the frame, after `DestroyNow` it cannot.
    binder.Class<Object>("Object")
        .Doc("Anything that the engine makes and destroys: scene objects, components and assets.")
        .Function(
            "IsAlive", [](const Ref<Object>& object) { return bool(object); },
            "false for nil and for a destroyed object, which is still a true value")
        .Property<&Object::Name>("name")
        .Property<&Object::InstanceId>("instanceId", "never used twice in a process")
        .Method<&Object::Destroy>("Destroy", "at the end of the frame; it stays usable until then")
        .Method<&Object::DestroyNow>(
            "DestroyNow", "runs its last hooks now, after which every handle to it is dead");

    // Adds no members; it is the base that clips, textures, materials and meshes share, and gives
    // them `name` and `Destroy` through `Object`.
    binder.Class<Asset, Object>("Asset").Doc(
        "Anything loaded from a bundle or the built-in resources.");
    binder.Class<TextAsset, Asset>("TextAsset")
        .Doc("Text loaded from a bundle, such as a table.")
        .Property<&TextAsset::Text>("text");

    // `enabled` is the component's own switch and can be set. `isRunning` follows from it and from
    // the object, so an enabled component on an inactive object reads true for the first and false
    // for the second.
    binder.Class<Component, Object>("Component")
        .Doc("A part of a scene object that gives it behaviour or looks.")
        .Property<&Component::Owner>("owner")
        .Property<&Component::GetNode>("node")
        .Property<&Component::IsEnabled, &Component::SetEnabled>("enabled")
        .Property<&Component::IsRunning>("isRunning", "enabled, and on an object that is active")
        .Method(
            "GetComponent",
            [](Component& component, std::string_view typeName) {
                // Searches the owner's components, so a component can reach the others beside it
                // without going through `owner`.
                return component.Owner().GetComponent(typeName);
            },
            "by type name, on its scene object");
}

void BindSceneObject(Binder& binder) {
    // Binds `name` again, with a setter, where `Object` offers it for reading only. `isActive` is
    // the object's own switch: a child that is on under a parent that is off has `isActive` true
    // and `isActiveInScene` false. `Find` and `FindWithTag` see active objects only, so a script
    // keeps a handle to an object it means to switch on again. Setting `layer` leaves the objects
    // below as they are.
    binder.Class<SceneObject, Object>("SceneObject")
        .Doc("An object of the scene: a node in the tree with components.")
        .Function<&SceneObject::Create>(
            "New",
            "active and empty; under a parent it starts at the parent's origin and on its layer")
        .Function<&SceneObject::Instantiate>(
            "Instantiate", "a copy of the object and all below it, named after it plus "
                           "\"(Clone)\", under the parent if one is given")
        .Function<&World::Find>("Find", "the oldest active object with this name, or at this path "
                                        "of names (\"UI Root/Camera\")")
        .Function<&World::FindWithTag>("FindWithTag", "the oldest active object with this tag")
        .Property<&SceneObject::Name, &SceneObject::SetName>("name")
        .Property<&SceneObject::Tag, &SceneObject::SetTag>("tag")
        .Property<&SceneObject::Layer, &SceneObject::SetLayer>(
            "layer", "a number below 32; `SetLayerInTree` also sets those below it")
        .Property<&SceneObject::GetNode>("node")
        .Property<&SceneObject::IsActive>("isActive", "its own switch")
        .Property<&SceneObject::IsActiveInScene>("isActiveInScene",
                                                 "its switch and those of all above it")
        .Method<&SceneObject::SetActive>("SetActive")
        .Method<&SceneObject::SetLayerInTree>("SetLayerInTree")
        .Method<&SceneObject::KeepAcrossScenes>(
            "KeepAcrossScenes", "lets a root, and all below it, outlive scene loads")
        .Method<&SceneObject::FindChild>(
            "FindChild", "the object at a path of names below this one, such as \"Center/Title\"")
        .Method(
            "AddComponent",
            [](SceneObject& object, std::string_view type) { return object.AddComponent(type); },
            "an error for a name that is no component class")
        .Method("GetComponent", [](SceneObject& object,
                                   std::string_view type) { return object.GetComponent(type); })
        .Method<&GetOrAddComponent>("GetOrAddComponent")
        .Method(
            "GetComponentInParents",
            [](SceneObject& object, std::string_view typeName) {
                // The search starts at the object itself, so a component of its own hides one of
                // the same type higher up.
                return object.GetComponentInParents(typeName);
            },
            "on this object, or else the nearest one above it")
        .Method<&GetComponentInTree>(
            "GetComponentInTree",
            "on this object or below it, depth first; with true also on inactive ones")
        .Method<&GetComponentsInTree>(
            "GetComponentsInTree",
            "on this object and below it, depth first; with true also on inactive ones");

    // A script should check for -1 before it builds a mask from the result, since -1 is no layer
    // number. Layers stay below 32 because a `LayerMask` has one bit for each in 32 bits.
    binder.Static("Layers")
        .Doc("The numbers of named layers, for culling masks and rays.")
        .Function<&Layers::FromName>("FromName", "-1 for a name that no layer has");
}

void BindNode(Binder& binder) {
    // `parent` has no setter because a change of parent also needs to know whether to keep the
    // place in the world, which `SetParent` asks for. `Children` is bound to `CopyChildren`, so a
    // script can move or destroy children while it walks the list. `Child` counts from 0, which
    // makes the last one `Child(childCount - 1)`. `worldScale` is read-only and can be inexact: a
    // turned node under an uneven scale is sheared, and three scale factors cannot express that.
    binder.Class<Node, Component>("Node")
        .Doc("The place of a scene object in the tree and in space.")
        .Property<&Node::LocalPosition, &Node::SetLocalPosition>("localPosition")
        .Property<&Node::LocalRotation, &Node::SetLocalRotation>("localRotation")
        .Property<&Node::LocalEulerAngles, &Node::SetLocalEulerAngles>("localEulerAngles")
        .Property<&Node::LocalScale, &Node::SetLocalScale>("localScale")
        .Property<&Node::Position, &Node::SetPosition>("position")
        .Property<&Node::Rotation, &Node::SetRotation>("rotation")
        .Property<&Node::EulerAngles, &Node::SetEulerAngles>("eulerAngles")
        .Property<&Node::WorldScale>("worldScale",
                                     "exact unless a turned node lies under an unevenly scaled one")
        .Property<&Node::Right>("right")
        .Property<&Node::Up>("up")
        .Property<&Node::Forward>("forward")
        .Property<&Node::Parent>("parent", "nil for a root")
        .Property<&Node::ChildCount>("childCount")
        .Method<&Node::Child>(
            "Child", "the child of that index, from 0; an error for one that does not exist")
        .Method<&Node::CopyChildren>("Children")
        .Method<&Node::Find>("Find", "the node at a path of names below this one, such as "
                                     "\"Center/Title\", active or not; \"\" is the node itself")
        .Method<&Node::IsUnder>("IsUnder", "also true for the node itself")
        .Method<&SetParent>("SetParent",
                            "keeping its place in the world unless false; nil makes it a root")
        .Method<&Node::ResetLocal>("ResetLocal", "no offset, no turn, scale one")
        .Method<&Node::LookAt>("LookAt", "turns it to face a point of the world")
        .Method<&Node::TransformPoint>("TransformPoint", "from its space to the world's")
        .Method<&Node::InverseTransformPoint>("InverseTransformPoint",
                                              "from the world's space to its own");
}

} // namespace

// The order puts `Object` and `Component` first, as the two later calls derive classes from them.
void BindScene(Binder& binder) {
    BindObjects(binder);
    BindSceneObject(binder);
    BindNode(binder);
}

} // namespace tarnwick
