/*
 * Reads layers from content, by name or number, and gathers lists of them into bit masks.
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

namespace tarnwick {

namespace {

constexpr std::pair<std::string_view, int> namedLayers[] = {
    {"Default", 0},  {"Effect", 1}, {"Water", 4},    {"UI", Layers::ui}, {"Ground", 8},
    {"Building", 9}, {"Army", 10},  {"UIModel", 11}, {"Touch", 12},      {"Shadow", 13},
};

} // namespace

int Layers::FromName(std::string_view name) {
    for (const auto& [layerName, layer] : namedLayers) {
        if (layerName == name) return layer;
    }
    return -1;
}

int Layers::Read(const JsonValue& json) {
    const std::int64_t layer = json.IsString() ? FromName(json.AsString()) : json.AsInteger();
    // Catches unknown names, which arrive as -1, and checks before narrowing: 4294967296 would
    // otherwise become layer 0.
    if (layer < 0 || layer >= count) json.Fail(fmt::format("there is no layer {}", json.ToText()));
    return static_cast<int>(layer);
}

void ReadValue(const JsonValue& json, LayerMask& mask) {
    // A mask starts with all bits set, so it is cleared first; an empty list then means no layers,
    // and layers 5 and 8 give 288.
    mask.bits = 0;
    for (const JsonValue& layer : json.Items())
        mask.bits |= LayerMask::Only(Layers::Read(layer)).bits;
}

} // namespace tarnwick
