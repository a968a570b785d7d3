/*
 * Manages the materials, sorting and overrides that derived renderers put into their draw items.
 * `materials` holds the originals, and `inUse` is either empty or a list of the same length. A
 * slot has a copy of its own when its entry in `inUse` is set and differs from the original, and
 * that copy is this renderer's to destroy.
 */
#include "engine/render/renderers/renderer.h"

#include "engine/object/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<Renderer> registration;
}

void ReadValue(const JsonValue& json, Renderer::SortingLayer& layer) {
    layer.value = SortingLayers::FromName(json.AsString());
    // An unknown name turns into the default layer, so only comparing the name that comes back
    // reveals it.
    if (SortingLayers::NameOf(layer.value) != json.AsString()) json.Fail("no such sorting layer");
}

Renderer::~Renderer() {
    for (std::size_t slot = 0; slot < inUse.size(); ++slot) EndInstance(slot);
}

const std::vector<Ref<Material>>& Renderer::SharedMaterials() const {
    return inUse.empty() ? materials : inUse;
}

Ref<Material> Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : SharedMaterials().front();
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> values) {
    // A copy of its own that is handed back in the same slot stays what it was.
    std::vector<Ref<Material>> originals = values;
    // With originals A, B and A' in use for A, setting A', C keeps A as the original of slot 0 and
    // makes C that of slot 1.
    for (std::size_t slot = 0; slot < inUse.size(); ++slot) {
        if (slot < values.size() && values[slot] == inUse[slot]) {
            originals[slot] = materials[slot];
        } else if (std::ranges::count(values, inUse[slot]) == 0) {
            // Only when no slot uses it any more. A copy that has moved to another slot lives on
            // and becomes the original there.
            EndInstance(slot);
        }
    }
    // Must follow the loop, since `EndInstance` tells copies from originals by the old list.
    materials = std::move(originals);
    // Equal lists mean that no copies are left, so the second list is dropped.
    inUse = values == materials ? std::vector<Ref<Material>>{} : std::move(values);
}

void Renderer::SetSharedMaterial(Ref<Material> value) {
    // Handing back the material in use, even a copy, changes nothing.
    if (value == SharedMaterial()) return;
    std::vector<Ref<Material>> values = SharedMaterials();
    (values.empty() ? values.emplace_back() : values.front()) = std::move(value);
    SetSharedMaterials(std::move(values));
}

const std::vector<Ref<Material>>& Renderer::InstanceMaterials() {
    for (std::size_t slot = 0; slot < materials.size(); ++slot) MakeInstance(slot);
    return SharedMaterials();
}

Ref<Material> Renderer::InstanceMaterial() {
    if (!materials.empty()) MakeInstance(0);
    return SharedMaterial();
}

std::string_view Renderer::SortingLayerName() const {
    return SortingLayers::NameOf(sortingLayer.value);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayer.value = SortingLayers::FromName(name);
}

void Renderer::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("materials", materials);
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    fields("overrides", overrides);
}

void Renderer::OnEnable() {
    StartDrawing();
}

void Renderer::OnDisable() {
    StopDrawing();
}

DrawItem Renderer::MakeItem(Vector3 center, std::size_t slot) const {
    // A slot beyond the list gives an item without a material.
    return {.material = slot < materials.size() ? SharedMaterials()[slot].Get() : nullptr,
            .values = &overrides,
            .sortingLayer = sortingLayer.value,
            .sortingOrder = sortingOrder,
            .center = center};
}

void Renderer::EnsureMaterial() {
    if (!SharedMaterial()) SetSharedMaterial(Material::DefaultForSprites());
}

void Renderer::Submit(DrawList& list) {
    if (list.ShowsLayer(Owner().Layer())) Draw(list);
}

void Renderer::MakeInstance(std::size_t slot) {
    if (inUse.empty()) inUse = materials;
    // An existing copy is kept, so asking repeatedly does not lose changes made to it.
    const bool hasInstance = inUse[slot] && inUse[slot] != materials[slot];
    if (!hasInstance && materials[slot]) inUse[slot] = materials[slot]->Copy();
}

void Renderer::EndInstance(std::size_t slot) {
    if (inUse[slot] && inUse[slot] != materials[slot]) inUse[slot]->DestroyNow();
}

} // namespace tarnwick
