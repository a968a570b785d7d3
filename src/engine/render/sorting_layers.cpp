/*
 * Translates sorting layer names to numbers and back through one table, so that both directions
 * agree.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace tarnwick {

namespace {
constexpr std::pair<std::string_view, int> namedLayers[] = {
    {"Background", -1}, {"Default", 0}, {"Animation", 1}, {"Effect", 2}, {"Foreground", 3}};
}

int SortingLayers::FromName(std::string_view name) {
    for (const auto& [layerName, layer] : namedLayers) {
        if (layerName == name) return layer;
    }
    return 0;
}

std::string_view SortingLayers::NameOf(int layer) {
    for (const auto& [layerName, number] : namedLayers) {
        if (number == layer) return layerName;
    }
    // Empty for a number outside the table, such as 4.
    return {};
}

} // namespace tarnwick
