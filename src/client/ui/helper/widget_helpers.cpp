/*
 * Applies textures, tweens, effect bounds and render queues to objects of the interface.
 * Components are looked up when a function is called and are not remembered between calls.
 */
#include "client/ui/helper/widget_helpers.h"

#include "client/core/utils/log.h"
#include "client/fx/particles/effect_components.h"
#include "client/fx/particles/particle_entity.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/ui/widgets/render_queue.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scene_object.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/tweens/tween_group.h"

namespace tarnwick::UIHelper {

void SetUITexture(const Ref<TextureWidget>& widget, std::string_view package,
                  std::string_view textureName) {
    if (!widget) return;
    // The texture goes in before the widget is enabled, so that it is not switched on with the
    // previous one.
    widget->SetMainTexture(ResourceManager::Instance().GetAsset<Texture>(package, textureName));
    widget->SetEnabled(true);
}

void PlayUITween(Node& node, bool forward) {
    if (const auto group = node.Owner().GetComponent<TweenGroup>()) group->Play(forward);
}

// An effect that has no object, or whose object lacks the route component, is left as it is.
void SetExpeditionParticlePos(const std::shared_ptr<ParticleEntity>& effect, float yMin,
                              float yMax) {
    if (!effect || !effect->obj) return;
    if (const auto route = effect->obj->GetComponent<ExpeditionParticle>())
        route->SetWorldSide(yMin, yMax);
}

void SetRenderQueue(SceneObject& object, int queue) {
    for (const Ref<RenderQueue>& holder : object.GetComponents<RenderQueue>()) {
        // Has to come before the call below, which is given no queue as an argument.
        holder->renderQueue = queue;
        holder->SetRenderQueue();
    }
}

int GetRenderQueue(SceneObject& object) {
    const Ref<Widget> widget = object.GetComponentInTree<Widget>();
    // The -1 stands both for a missing widget and for one that has no queue yet.
    return widget ? widget->RenderQueue().value_or(-1) : -1;
}

void SetRenderQueueByUIWidget(SceneObject& object, SceneObject& followingObj, int relativeQueue) {
    const Ref<Widget> widget = followingObj.GetComponent<Widget>();
    if (!widget) GameUtils::LogError("Can not find UIWideget!");
    for (const auto& holder : object.GetComponentsInTree<RenderQueueByUIWidget>()) {
        // Each holder gets its own renderers back, so only the widget and the distance from it are
        // new.
        holder->SetRenderer(holder->renderers, widget, relativeQueue);
    }
}

} // namespace tarnwick::UIHelper
