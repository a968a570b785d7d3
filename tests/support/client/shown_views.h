#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tarnwick {

/// The object at a path that begins with a view's name, on whatever layer, active or not. Throws
/// when there is none.
SceneObject& ViewObject(std::string_view path);

/// That of the label there.
std::string ViewText(std::string_view path);

/// Takes effect in the next frame.
void ClickInView(std::string_view path);

} // namespace tarnwick
