/*
 * Lets scripts find, place and change scene objects through `LuaUtils`. Three helpers add their
 * functions to that one table: lookups, then placement of nodes, then creation and component
 * settings. Short operations are written here as lambdas, while longer ones are functions of
 * `objects.h`. Scripts pass vectors, rotations and colours as loose numbers, which are packed here
 * in the order that the engine's types expect. Where a parameter is a `Ref` that is tested first,
 * nil is a valid argument.
 */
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

// The setter is a template argument, so one body serves both the local and the world position. The
// node comes as a `Ref` so that nil can be told apart and skipped.
template <Placement place>
void PlaceNode(const Ref<Node>& node, float x, float y, float z) {
    if (node) (*node.*place)({x, y, z});
}

// Unlike `PlaceNode`, this takes the object itself, which has to exist since it is also turned on.
template <Placement place>
void PlaceAndShow(SceneObject& object, float x, float y, float z) {
    // The move comes before the activation, so an object that was off turns on at its new place
    // and not at its old one.
    PlaceNode<place>(object.GetNode(), x, y, z);
    object.SetActive(true);
}

// `GetLayerMask` and `GetLayerMaskName` give different kinds of number. The first joins the bits
// of a list of names into a mask, where 0 means no layer, and the second gives the index of a
// single layer, where -1 means none. One can't stand in for the other.
void BindLookups(Binder& binder) {
    binder.Static("LuaUtils")
        .Function(
            "GetChildGO", [](Node& node, Text path) { return node.Owner().FindChild(path); },
            "the object at that path below the node")
        .Function(
            "GetChildTF", [](Node& node, Text path) { return node.Find(path); },
            "the node at that path below this one")
        .Function(
            "HasChildGO", [](Node& node, Text path) { return static_cast<bool>(node.Find(path)); },
            "whether there is a node at that path below this one")
        .Function<&LuaUtils::GetComponent>(
            "GetComponent",
            "on the child at the path, or on the node's own object for \"\", by type name")
        .Function<&LuaUtils::GetComponent1>("GetComponent1",
                                            "on the child of that index, from 0, by type name")
        .Function<&LuaUtils::GetComponentID>(
            "GetComponentID", "the instance id of the nearest object, from this one up to the "
                              "interface's root, that has such a component; or 0")
        .Function<&LuaUtils::GetLayerMask>(
            "GetLayerMask", "of the layers by name; a name that is no layer counts for nothing")
        .Function(
            "GetComponentsInChildren",
            [](SceneObject& object, Text typeName) { return object.GetComponentsInTree(typeName); },
            "those of that type name on the object and on the active objects below it, depth first")
        .Function(
            "GetChildAllCamera",
            [](Camera& camera) { return camera.Owner().GetComponentsInTree<Camera>(); },
            "the cameras of the camera's object and of the active objects below it")
        .Function("GetInstanceID", [](Object& object) { return object.InstanceId(); })
        .Function<&Layers::FromName>("GetLayerMaskName",
                                     "the number of the layer of that name, or -1")
        .Function<&PointerRouter::IsOverInterface>(
            "IsSceneControllerOnUI",
            "whether a widget's collider is under the pointer, or has the press that is going on");
}

// The position functions that end in TF take a node and leave its object on or off as it was,
// while those that end in GO take the object and turn it on.
void BindNodes(Binder& binder) {
    binder.Static("LuaUtils")
        .Function<&PlaceNode<&Node::SetLocalPosition>>("SetLocalPosTF", "nothing for nil")
        .Function<&PlaceNode<&Node::SetPosition>>("SetPosTF", "in the world; nothing for nil")
        .Function<&PlaceAndShow<&Node::SetLocalPosition>>("SetLocalPosGO",
                                                          "and turns the object on")
        .Function<&PlaceAndShow<&Node::SetPosition>>("SetPosGO",
                                                     "in the world, and turns the object on")
        .Function(
            "SetRotationTF",
            [](Node& node, float x, float y, float z) {
                // The three angles are replaced together, so a script that means to turn one axis
                // has to pass the present values of the other two.
                node.SetLocalEulerAngles({x, y, z});
            },
            "Euler angles in degrees, in its parent")
        .Function(
            "SetRotationTF1",
            [](Node& node, float x, float y, float z, float w) {
                // Scripts pass w last, but the quaternion is built with w first. The script's 0,
                // 0, 0, 1, which is no rotation, becomes {1, 0, 0, 0} here. Keeping the script's
                // order would give a different rotation.
                node.SetLocalRotation({w, x, y, z});
            },
            "a quaternion's x, y, z and w, in its parent")
        .Function(
            "SetScaleTF",
            [](Node& node, float x, float y, float z) {
                node.SetLocalScale({x, y, z});
            },
            "its local scale")
        .Function(
            "TransformPoint",
            [](Node& node, float x, float y, float z) {
                return node.TransformPoint({x, y, z});
            },
            "from the node's space to the world's")
        .Function(
            "InverseTransformPoint",
            [](Node& node, float x, float y, float z) {
                // Undoes `TransformPoint` for the same node, apart from rounding, as long as the
                // node has not changed in between.
                return node.InverseTransformPoint({x, y, z});
            },
            "from the world's space to the node's");
}

void BindComponents(Binder& binder) {
    binder.Static("LuaUtils")
        .Function(
            "CreatGameObj", []() -> SceneObject& { return SceneObject::Create("Object"); },
            "an object named \"Object\" at the root of the scene")
        .Function<&LuaUtils::CreateSphere>("CreateSphere", "one unit across")
        .Function<&LuaUtils::PlayAnimator>(
            "PlayAnimator",
            "plays the state of that name on the first animator on or below the node")
        .Function(
            "DestroyTimer",
            [](SceneObject& object) {
                Log::Info("计时器销毁了");
                // The whole object goes, with all its components, and not just a timer on it.
                object.Destroy();
            },
            "destroys the object")
        .Function("SetCompentEnable",
                  [](Component& component, bool on) { component.SetEnabled(on); })
        .Function(
            "SetBoxCollider",
            [](BoxCollider& box, float width, float height, float depth, float x, float y,
               float z) {
                // The six numbers are two triples. With 2, 1, 1, 0, 0.5, 0 the box is 2 wide, 1
                // high and 1 deep, and its centre is at 0.5 in y.
                box.SetSize({width, height, depth});
                box.SetCenter({x, y, z});
            },
            "the size, then the centre")
        .Function(
            "SetSpriteRenderer",
            [](Node& node, Text package, Text name) {
                node.Owner().GetComponent<SpriteRenderer>()->sprite =
                    ResourceManager::Instance().GetSprite(package, name);
            },
            "the sprite of that bundle and name, on the node's sprite renderer")
        .Function(
            "SetSpriteRendererColor",
            [](SpriteRenderer& renderer, float r, float g, float b, float a) {
                // The channels go in as they come, with no scaling. The widget colour functions of
                // the same table take 0 to 255 instead, so values can't be shared between the two
                // without dividing by 255.
                renderer.color = {r, g, b, a};
            },
            "red, green, blue and alpha, from 0 to 1")
        .Function(
            "NavMeshSamplePosition",
            [](float x, float y, float z, float maxDistance) {
                // The search gives an optional, and an empty one becomes the zero vector. A script
                // that has to know whether a point was found compares the result with (0, 0, 0),
                // which a mesh point exactly at the origin would also match.
                return NavMesh::SamplePosition({x, y, z}, maxDistance).value_or(Vector3());
            },
            "the nearest point of any navigation mesh within that distance, or (0, 0, 0)")
        .Function(
            "IsAnimatorHavePara",
            [](const Ref<Animator>& animator, std::optional<Text> name) {
                // The order of the tests matters: the animator and the name are each known to
                // exist before they are used. A nil name arrives as an empty optional, so it gives
                // false like an empty string.
                return animator && name && !name->empty() && animator->HasParameter(*name);
            },
            "false for a nil or empty name, and for no animator")
        .Function(
            "GetSkeletonAnimations",
            [](const Ref<Skeleton>& skeleton) {
                // Nil and an empty list mean different things: nil is for no skeleton, and an
                // empty list is for a skeleton that names no animations. Wrapping the names in an
                // optional gives both branches a common type.
                return skeleton ? std::optional(skeleton->AnimationNames()) : std::nullopt;
            },
            "nil for nil");
}

} // namespace

void BindObjectFacade(Binder& binder) {
    BindLookups(binder);
    BindNodes(binder);
    BindComponents(binder);
}

} // namespace tarnwick
