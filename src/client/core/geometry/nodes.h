/*
 * Small helpers that place a scene node. The setters for one axis read the local position and
 * write it back with the other two components unchanged.
 */
#pragma once

#include "engine/scene/node.h"

namespace tarnwick::GameUtils {

inline void Reset(Node& node) {
    node.ResetLocal();
}

/// Puts the node, if there is one, at the origin of `parent`.
inline void Reset(const Ref<Node>& node, const Ref<Node>& parent) {
    if (!node) return;
    // The parent comes first, because local values count from the parent that the node has when
    // they are reset.
    node->SetParent(parent);
    Reset(*node);
}

inline void SetPosition(Node& node, float x, float y, float z) {
    node.SetPosition({x, y, z});
}

inline void SetLocalPosX(Node& node, float value) {
    node.SetLocalPosition({value, node.LocalPosition().y, node.LocalPosition().z});
}

inline void SetLocalPosY(Node& node, float value) {
    node.SetLocalPosition({node.LocalPosition().x, value, node.LocalPosition().z});
}

inline void SetLocalPosZ(Node& node, float value) {
    node.SetLocalPosition({node.LocalPosition().x, node.LocalPosition().y, value});
}

} // namespace tarnwick::GameUtils
