#include "base/log.h"
#include "binding/binder/binder.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/scripting/facade/lua_utils.h"
#include "client/scripting/facade/objects.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "widgets/input/pointer_router.h"

namespace tarnwick {

namespace {

using Text = std::string_view;
using Placement = void (Node::*)(Vector3);

template <Placement place>
void PlaceNode(const Ref<Node>& node, float x, float y, float z) {
    if (node) (*node.*place)({x, y, z});
}

template <Placement place>
void PlaceAndShow(SceneObject& object, float x, float y, float z) {
    PlaceNode<place>(object.GetNode(), x, y, z);
    object.SetActive(true);
}

void BindLookups(Binder& binder) {
    binder.Static("LuaUtils")
        .Function("GetChildGO", [](Node& node, Text path) { return node.Owner().FindChild(path); })
        .Function("GetChildTF", [](Node& node, Text path) { return node.Find(path); })
        .Function("HasChildGO",
                  [](Node& node, Text path) { return static_cast<bool>(node.Find(path)); })
        .Function<&LuaUtils::GetComponent>("GetComponent")
        .Function<&LuaUtils::GetComponent1>("GetComponent1")
        .Function<&LuaUtils::GetComponentID>("GetComponentID")
        .Function<&LuaUtils::GetLayerMask>("GetLayerMask")
        .Function(
            "GetComponentsInChildren",
            [](SceneObject& object, Text typeName) { return object.GetComponentsInTree(typeName); })
        .Function("GetChildAllCamera",
                  [](Camera& camera) { return camera.Owner().GetComponentsInTree<Camera>(); })
        .Function("GetInstanceID", [](Object& object) { return object.InstanceId(); })
        .Function<&Layers::FromName>("GetLayerMaskName")
        .Function<&PointerRouter::IsOverInterface>("IsSceneControllerOnUI");
}

void BindNodes(Binder& binder) {
    binder.Static("LuaUtils")
        .Function<&PlaceNode<&Node::SetLocalPosition>>("SetLocalPosTF")
        .Function<&PlaceNode<&Node::SetPosition>>("SetPosTF")
        .Function<&PlaceAndShow<&Node::SetLocalPosition>>("SetLocalPosGO")
        .Function<&PlaceAndShow<&Node::SetPosition>>("SetPosGO")
        .Function("SetRotationTF",
                  [](Node& node, float x, float y, float z) {
                      node.SetLocalEulerAngles({x, y, z});
                  })
        .Function("SetRotationTF1",
                  [](Node& node, float x, float y, float z, float w) {
                      node.SetLocalRotation({w, x, y, z});
                  })
        .Function("SetScaleTF",
                  [](Node& node, float x, float y, float z) {
                      node.SetLocalScale({x, y, z});
                  })
        .Function("TransformPoint",
                  [](Node& node, float x, float y, float z) {
                      return node.TransformPoint({x, y, z});
                  })
        .Function("InverseTransformPoint", [](Node& node, float x, float y, float z) {
            return node.InverseTransformPoint({x, y, z});
        });
}

void BindComponents(Binder& binder) {
    binder.Static("LuaUtils")
        .Function("CreatGameObj", []() -> SceneObject& { return SceneObject::Create("Object"); })
        .Function<&LuaUtils::CreateSphere>("CreateSphere")
        .Function<&LuaUtils::PlayAnimator>("PlayAnimator")
        .Function("DestroyTimer",
                  [](SceneObject& object) {
                      Log::Info("计时器销毁了");
                      object.Destroy();
                  })
        .Function("SetCompentEnable",
                  [](Component& component, bool on) { component.SetEnabled(on); })
        .Function("SetBoxCollider",
                  [](BoxCollider& box, float width, float height, float depth, float x, float y,
                     float z) {
                      box.SetSize({width, height, depth});
                      box.SetCenter({x, y, z});
                  })
        .Function("SetSpriteRenderer",
                  [](Node& node, Text package, Text name) {
                      node.Owner().GetComponent<SpriteRenderer>()->sprite =
                          ResourceManager::Instance().GetSprite(package, name);
                  })
        .Function("SetSpriteRendererColor",
                  [](SpriteRenderer& renderer, float r, float g, float b, float a) {
                      renderer.color = {r, g, b, a};
                  })
        .Function("NavMeshSamplePosition",
                  [](float x, float y, float z, float maxDistance) {
                      return NavMesh::SamplePosition({x, y, z}, maxDistance).value_or(Vector3());
                  })
        .Function("IsAnimatorHavePara",
                  [](const Ref<Animator>& animator, std::optional<Text> name) {
                      return animator && name && !name->empty() && animator->HasParameter(*name);
                  })
        .Function("GetSkeletonAnimations", [](const Ref<Skeleton>& skeleton) {
            return skeleton ? std::optional(skeleton->AnimationNames()) : std::nullopt;
        });
}

} // namespace

void BindObjectFacade(Binder& binder) {
    BindLookups(binder);
    BindNodes(binder);
    BindComponents(binder);
}

} // namespace tarnwick
