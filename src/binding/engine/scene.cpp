#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

Ref<Component> GetOrAddComponent(SceneObject& object, std::string_view typeName) {
    const Ref<Component> found = object.GetComponent(typeName);
    return found ? found : object.AddComponent(typeName);
}

std::vector<Ref<Component>> GetComponentsInTree(SceneObject& object, std::string_view typeName,
                                                std::optional<bool> withInactive) {
    return object.GetComponentsInTree(
        typeName, withInactive.value_or(false) ? Inactive::Include : Inactive::Skip);
}

Ref<Component> GetComponentInTree(SceneObject& object, std::string_view typeName,
                                  std::optional<bool> withInactive) {
    const std::vector<Ref<Component>> found = GetComponentsInTree(object, typeName, withInactive);
    return found.empty() ? nullptr : found.front();
}

void SetParent(Node& node, const Ref<Node>& parent, std::optional<bool> keepWorld) {
    node.SetParent(parent, keepWorld.value_or(true) ? Node::Keep::World : Node::Keep::Local);
}

void BindObjects(Binder& binder) {
    binder.Class<Object>("Object")
        .Doc("Anything that the engine makes and destroys: scene objects, components and assets.")
        .Function("IsAlive", [](const Ref<Object>& object) { return bool(object); })
        .Property<&Object::Name>("name")
        .Property<&Object::InstanceId>("instanceId")
        .Method<&Object::Destroy>("Destroy")
        .Method<&Object::DestroyNow>("DestroyNow");

    binder.Class<Asset, Object>("Asset").Doc(
        "Anything loaded from a bundle or the built-in resources.");
    binder.Class<TextAsset, Asset>("TextAsset")
        .Doc("Text loaded from a bundle, such as a table.")
        .Property<&TextAsset::Text>("text");

    binder.Class<Component, Object>("Component")
        .Doc("A part of a scene object that gives it behaviour or looks.")
        .Property<&Component::Owner>("owner")
        .Property<&Component::GetNode>("node")
        .Property<&Component::IsEnabled, &Component::SetEnabled>("enabled")
        .Property<&Component::IsRunning>("isRunning")
        .Method("GetComponent", [](Component& component, std::string_view typeName) {
            return component.Owner().GetComponent(typeName);
        });
}

void BindSceneObject(Binder& binder) {
    binder.Class<SceneObject, Object>("SceneObject")
        .Doc("An object of the scene: a node in the tree with components.")
        .Function<&SceneObject::Create>("New")
        .Function<&SceneObject::Instantiate>("Instantiate")
        .Function<&World::Find>("Find")
        .Function<&World::FindWithTag>("FindWithTag")
        .Property<&SceneObject::Name, &SceneObject::SetName>("name")
        .Property<&SceneObject::Tag, &SceneObject::SetTag>("tag")
        .Property<&SceneObject::Layer, &SceneObject::SetLayer>("layer")
        .Property<&SceneObject::GetNode>("node")
        .Property<&SceneObject::IsActive>("isActive")
        .Property<&SceneObject::IsActiveInScene>("isActiveInScene")
        .Method<&SceneObject::SetActive>("SetActive")
        .Method<&SceneObject::SetLayerInTree>("SetLayerInTree")
        .Method<&SceneObject::KeepAcrossScenes>("KeepAcrossScenes")
        .Method<&SceneObject::FindChild>("FindChild")
        .Method("AddComponent", [](SceneObject& object,
                                   std::string_view type) { return object.AddComponent(type); })
        .Method("GetComponent", [](SceneObject& object,
                                   std::string_view type) { return object.GetComponent(type); })
        .Method<&GetOrAddComponent>("GetOrAddComponent")
        .Method("GetComponentInParents",
                [](SceneObject& object, std::string_view typeName) {
                    return object.GetComponentInParents(typeName);
                })
        .Method<&GetComponentInTree>("GetComponentInTree")
        .Method<&GetComponentsInTree>("GetComponentsInTree");

    binder.Static("Layers")
        .Doc("The numbers of named layers, for culling masks and rays.")
        .Function<&Layers::FromName>("FromName");
}

void BindNode(Binder& binder) {
    binder.Class<Node, Component>("Node")
        .Doc("The place of a scene object in the tree and in space.")
        .Property<&Node::LocalPosition, &Node::SetLocalPosition>("localPosition")
        .Property<&Node::LocalRotation, &Node::SetLocalRotation>("localRotation")
        .Property<&Node::LocalEulerAngles, &Node::SetLocalEulerAngles>("localEulerAngles")
        .Property<&Node::LocalScale, &Node::SetLocalScale>("localScale")
        .Property<&Node::Position, &Node::SetPosition>("position")
        .Property<&Node::Rotation, &Node::SetRotation>("rotation")
        .Property<&Node::EulerAngles, &Node::SetEulerAngles>("eulerAngles")
        .Property<&Node::WorldScale>("worldScale")
        .Property<&Node::Right>("right")
        .Property<&Node::Up>("up")
        .Property<&Node::Forward>("forward")
        .Property<&Node::Parent>("parent")
        .Property<&Node::ChildCount>("childCount")
        .Method<&Node::Child>("Child")
        .Method<&Node::CopyChildren>("Children")
        .Method<&Node::Find>("Find")
        .Method<&Node::IsUnder>("IsUnder")
        .Method<&SetParent>("SetParent")
        .Method<&Node::ResetLocal>("ResetLocal")
        .Method<&Node::LookAt>("LookAt")
        .Method<&Node::TransformPoint>("TransformPoint")
        .Method<&Node::InverseTransformPoint>("InverseTransformPoint");
}

} // namespace

void BindScene(Binder& binder) {
    BindObjects(binder);
    BindSceneObject(binder);
    BindNode(binder);
}

} // namespace tarnwick
