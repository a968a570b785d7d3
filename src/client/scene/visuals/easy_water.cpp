/*
 * Texture offsets are worked out afresh each frame from the game time, through the renderer found
 * on creation. Nothing is summed, so uneven frames add no error.
 */
#include "client/scene/visuals/easy_water.h"

#include "base/clock.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<EasyWater> registration;
}

void EasyWater::OnCreate() {
    meshRenderer = Owner().GetComponent<MeshRenderer>();
}

void EasyWater::OnUpdate() {
    // At the usual speed of 0.005 a texture has moved by one whole repeat after 200 seconds.
    const float time = Clock::Instance().GameTime();
    Material& material = *meshRenderer->InstanceMaterial();
    material.SetTextureOffset("_Texture1", time * texture1Speed);
    material.SetTextureOffset("_Texture2", time * texture2Speed);
    material.SetTextureOffset("_BumpMap1", time * bumpMap1Speed);
    material.SetTextureOffset("_BumpMap2", time * bumpMap2Speed);
    material.SetTextureOffset("_DistortionMap", time * distortSpeed);
}

} // namespace tarnwick
