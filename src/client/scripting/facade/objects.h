#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tarnwick::LuaUtils {

/// On the child at `path`, or on the node's own object for "".
Ref<Component> GetComponent(Node& node, std::string_view path, std::string_view typeName);
Ref<Component> GetComponent1(Node& node, int childIndex, std::string_view typeName);

/// The instance id of the nearest object, from this one up to the interface's root, that has such a
/// component; or 0.
int GetComponentID(SceneObject& object, std::string_view typeName);

/// One unit across.
SceneObject& CreateSphere();

/// A name that is no layer counts for nothing.
int GetLayerMask(const std::vector<std::string>& layerNames);

/// On the first animator on or below the node.
void PlayAnimator(Node& node, std::string_view stateName);

} // namespace tarnwick::LuaUtils
