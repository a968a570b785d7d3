#pragma once

#include <memory>
#include <string>

#include "engine/object/ref.h"

namespace tarnwick {

class Node;
class ParticleEntity;
class SceneObject;
class TextureWidget;

namespace UIHelper {

/// From a bundle that is loaded and open.
void SetUITexture(const Ref<TextureWidget>& widget, std::string_view package,
                  std::string_view textureName);

/// Plays the node's tween group, if it has one.
void PlayUITween(Node& node, bool forward);

/// Keeps a route's effect between two heights of the world.
void SetExpeditionParticlePos(const std::shared_ptr<ParticleEntity>& effect, float yMin,
                              float yMax);

/// Through the `RenderQueue` components of the object itself.
void SetRenderQueue(SceneObject& object, int queue);

/// That of the first widget on or below the object; -1 until one has been drawn.
int GetRenderQueue(SceneObject& object);

/// Ties each `RenderQueueByUIWidget` on and below `object` to the widget of `followingObj`.
void SetRenderQueueByUIWidget(SceneObject& object, SceneObject& followingObj, int relativeQueue);

} // namespace UIHelper

} // namespace tarnwick
