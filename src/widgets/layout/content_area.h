#pragma once

#include <optional>

#include "base/maths.h"

namespace tarnwick {

class Node;

/// The rectangle, in the space of `space`, around the widgets that show on and below `node`. A
/// clipping panel counts as its window, unless it is on `space` itself.
std::optional<Rect> ContentArea(const Node& node, const Node& space);

} // namespace tarnwick
