#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Node;
class PictureWidget;
class SceneObject;

namespace GameUtils {

/// The point of the interface that lies over a point of the scene. Its z is 0.
Vector3 World2UIPosition(Vector3 position);
Vector3 World2UIPositionForPos(int x, int y, int z);

/// The point of the scene under a point of the interface, as far from its camera as that one is.
Vector3 UI2WorldPosition(Vector3 position);

/// A point of the interface in pixels from the middle of the screen.
Vector3 ScreenToQuilLocalPosition(Vector3 position);

// These put the nodes' widgets side by side, centred on the x `rightOffset`. The widgets' pivots
// are taken to be on their left. Nothing happens when a node is missing.
void SetLabelAnchor(const Ref<Node>& first, const Ref<Node>& second, int space, int rightOffset);
void SetUIAnchor(const Ref<Node>& first, const Ref<Node>& second, const Ref<Node>& third, int space,
                 int rightOffset);

// As `ResetShader`, for a widget that has a material of its own.
void ResetUITextureMaterialShader(PictureWidget& texture);
void ResetUISpriteMaterialShader(PictureWidget& sprite, std::string_view matPath);

/// Puts a model where the perspective camera shows it over `parent`, without its "Eft_" effects.
void ResetUIModel(SceneObject& model, const Ref<Node>& parent);

} // namespace GameUtils

} // namespace tarnwick
