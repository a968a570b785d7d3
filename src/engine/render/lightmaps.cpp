/*
 * Passes the lightmaps stored with a scene to the shared list that mesh renderers index, and
 * empties that list on the scene loader's `cleared` signal.
 */
#include "engine/render/lightmaps.h"

#include "engine/object/fields.h"
#include "engine/scene/scene_loader.h"

namespace tarnwick {

namespace {
const Registration<BakedLight> registration;
}

void Lightmap::Declare(Fields& fields) {
    fields("color", color);
    fields("direction", direction);
}

Lightmaps::Lightmaps()
    : sceneWatch(SceneLoader::Instance().cleared.Connect([this] { entries.clear(); })) {}

void BakedLight::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("lightmaps", lightmaps);
}

void BakedLight::OnCreate() {
    // Replaces the whole list, so the component created last decides.
    Lightmaps::Instance().entries = lightmaps;
}

} // namespace tarnwick
