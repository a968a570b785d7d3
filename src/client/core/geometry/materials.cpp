/*
 * Walks the renderers under an object and changes what they draw with. The two shader resets share
 * one template that differs only in the kind of renderer it collects. Resets and the day and night
 * blend alter the material objects that the renderers refer to, while the flat colour view
 * replaces the references and leaves the former materials as they are.
 */
#include "client/core/geometry/materials.h"

#include "engine/particles/trail_renderer.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace tarnwick::GameUtils {

namespace {

// Materials are recognised by these exact shader names; a further shader with a second lightmap
// has no effect until it is listed here.
constexpr std::string_view dayNightShaders[] = {"Custom/TextureWithAnotherLightMap",
                                                "Custom/HollowIOutTexture"};

template <class Kind>
void ResetShadersOf(SceneObject& object) {
    for (const Ref<Kind>& renderer : object.GetComponentsInTree<Kind>(Inactive::Include)) {
        // Empty material slots may occur in the list, since ResetMaterialShader skips them.
        std::ranges::for_each(renderer->SharedMaterials(), ResetMaterialShader);
    }
}

} // namespace

void ResetMaterialShader(const Ref<Material>& material) {
    if (!material || !material->GetShader()) return;
    material->SetShader(Shader::Find(material->GetShader()->Name()));
}

void ResetShader(SceneObject& object) {
    ResetShadersOf<Renderer>(object);
}

void ResetTrailShader(SceneObject& object) {
    ResetShadersOf<TrailRenderer>(object);
}

void SetArmyPlaceHolderShow(SceneObject& object, Color color) {
    // One new material serves the whole call, so a later change to it shows on every renderer
    // treated here.
    const Ref<Material> flat = Material::FromShader(Shaders::color);
    flat->SetMainColor(color);
    for (const Ref<Renderer>& renderer : object.GetComponentsInTree<Renderer>(Inactive::Include)) {
        renderer->Owner().SetLayer(Layers::FromName("Army"));
        // The number of slots stays the same: a renderer with three materials gets three
        // references to the flat one.
        renderer->SetSharedMaterials(std::vector(renderer->SharedMaterials().size(), flat));
    }
}

void SetDayNightLightWight(SceneObject& root, float value) {
    for (const Ref<Renderer>& renderer : root.GetComponentsInTree<Renderer>()) {
        const Ref<Material> material = renderer->SharedMaterial();
        if (!material || !material->GetShader()) continue;
        if (std::ranges::count(dayNightShaders, material->GetShader()->Name()) == 0) continue;
        material->SetFloat("_lightMapWight", value);
    }
}

} // namespace tarnwick::GameUtils
