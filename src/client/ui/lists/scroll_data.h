#pragma once

#include <memory>
#include <string>

#include "binding/runtime/value.h"

namespace tarnwick {

/// One row of a `ScrollController`, whether or not it is in view.
struct ScrollData : std::enable_shared_from_this<ScrollData> {
    int id = 0;         ///< Given by the list.
    std::string prefab; ///< The name of its template, and of its object in the pool.
    Value data;
    float width = 0;
    float height = 0;
    float position = 0; ///< Where it starts along the axis, set by the list. Downward is negative.
    float axisPos = 0;  ///< Its place across the axis.
    int index = 0;      ///< Free for the scripts.
};

} // namespace tarnwick
