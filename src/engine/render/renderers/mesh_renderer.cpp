/*
 * Draws the mesh held by the filter on the same object, adding one item to the draw list for each
 * material slot. The lightmap travels as shader overrides, set again at each draw so that a
 * changed list is picked up.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/object/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/lightmaps.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<MeshFilter> filterRegistration;
const Registration<MeshRenderer> rendererRegistration;
} // namespace

void MeshFilter::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("mesh", mesh);
}

Bounds MeshRenderer::GetBounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetNode().LocalToWorld());
}

void MeshRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields("lightmapIndex", lightmapIndex);
}

void MeshRenderer::Draw(DrawList& list) {
    Mesh* mesh = FindMesh();
    const Bounds bounds = GetBounds();
    if (!mesh || !list.Sees(bounds)) return;
    if (lightmapIndex >= 0) TakeLightmap();
    for (int slot = 0; slot < std::ssize(SharedMaterials()); ++slot) {
        list.AddMesh(MakeItem(bounds.Center(), slot), *mesh, GetNode().LocalToWorld(), slot);
    }
}

void MeshRenderer::TakeLightmap() {
    const std::vector<Lightmap>& all = Lightmaps::Instance().entries;
    // An index past the end, such as 2 in a list of two, gives an empty lightmap, which replaces
    // textures set by an earlier draw.
    const Lightmap lightmap = lightmapIndex < std::ssize(all) ? all[lightmapIndex] : Lightmap{};
    overrides.SetTexture("_Lightmap", lightmap.color);
    overrides.SetTexture("_LightmapDirection", lightmap.direction);
}

Mesh* MeshRenderer::FindMesh() const {
    // Looked up on first need and then kept; while none is found, each call searches again.
    if (!filter) filter = Owner().GetComponent<MeshFilter>();
    return filter ? filter->mesh.Get() : nullptr;
}

} // namespace tarnwick
