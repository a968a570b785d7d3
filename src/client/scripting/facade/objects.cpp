/*
 * Finds components by type name, builds layer masks and a simple sphere, and starts animations on
 * behalf of scripts. Lookups that fail give null or 0 and not an error.
 */
#include "client/scripting/facade/objects.h"

#include "client/core/utils/log.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/layers.h"

namespace tarnwick::LuaUtils {

Ref<Component> GetComponent(Node& node, std::string_view path, std::string_view typeName) {
    const Ref<Node> child = node.Find(path);
    return child ? child->Owner().GetComponent(typeName) : nullptr;
}

Ref<Component> GetComponent1(Node& node, int childIndex, std::string_view typeName) {
    // Only a negative index is caught here, which is logged and gives null. The upper bound is
    // left to `Child`.
    if (childIndex >= 0) return node.Child(childIndex).Owner().GetComponent(typeName);
    GameUtils::LogError("LuaUtils.GetComponent方法 index 小于0");
    return nullptr;
}

int GetComponentID(SceneObject& object, std::string_view typeName) {
    // The object itself is tested first, then its parents in turn. The walk stops on reaching the
    // node named "UI Root", which is not tested itself, or past the topmost node.
    for (Node* node = &object.GetNode(); node && node->Name() != "UI Root"; node = node->Parent()) {
        if (node->Owner().GetComponent(typeName)) return node->Owner().InstanceId();
    }
    return 0;
}

SceneObject& CreateSphere() {
    AssetLibrary& library = AssetLibrary::Instance();
    SceneObject& sphere = SceneObject::Create("Sphere");
    sphere.AddComponent<MeshFilter>()->mesh = library.LoadBuiltin<Mesh>("Meshes/Sphere");
    // The material is set as a shared one, and no collider is added.
    sphere.AddComponent<MeshRenderer>()->SetSharedMaterial(
        library.LoadBuiltin<Material>("Materials/Lit"));
    return sphere;
}

int GetLayerMask(const std::vector<std::string>& layerNames) {
    std::uint32_t bits = 0;
    for (const std::string& name : layerNames) {
        // Unknown names come back negative and are skipped, and a repeated name changes nothing.
        // An empty list gives 0.
        if (const int layer = Layers::FromName(name); layer >= 0)
            bits |= LayerMask::Only(layer).bits;
    }
    // The cast keeps the bits, so a mask with the top bit set reaches the script as a negative
    // number.
    return static_cast<int>(bits);
}

void PlayAnimator(Node& node, std::string_view stateName) {
    const Ref<Animator> animator = node.Owner().GetComponentInTree<Animator>();
    if (!animator) return GameUtils::Log("Not Fount Animator");
    GameUtils::Log(fmt::format("{} Found", animator->Name()));
    animator->Play(stateName);
}

} // namespace tarnwick::LuaUtils
