#pragma once

#include <string_view>

namespace tarnwick {

/// Within a render queue, a higher sorting layer is drawn later. "Default" is 0.
namespace SortingLayers {

/// The default layer for a name that no layer has.
int FromName(std::string_view name);
std::string_view NameOf(int layer);

} // namespace SortingLayers

} // namespace tarnwick
