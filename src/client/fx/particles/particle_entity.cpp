/*
 * Carries one effect from its template to its end. Create makes the instance and measures it, and
 * SetData applies the placement, parent, queue and play state that the handle has stored. The
 * setters store first and touch the instance only if there is one, so they can be called while the
 * template is still loading. SetReduceList and then repeated calls of DeadTimeToRemove fade the
 * effect. Clear parks the instance for another user, and Disopse destroys it.
 */
#include "client/fx/particles/particle_entity.h"

#include "base/clock.h"
#include "client/core/geometry/materials.h"
#include "client/fx/particles/particle_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/ui/helper/widget_helpers.h"
#include "client/ui/manager/ui_manager.h"
#include "client/ui/widgets/render_queue.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

constexpr std::string_view tintColor = "_TintColor";

/// Keeps the systems of one effect together, and apart from those of most others.
int SortingOrderOf(std::string_view id) {
    // Unsigned, so that a long id wraps round in a defined way. "ab" gives 97 * 31 + 98 = 3105.
    std::uint32_t hash = 0;
    for (const unsigned char letter : id) hash = hash * 31 + letter;
    // The cast can give a negative number and the remainder keeps its sign, so orders start
    // anywhere from -9999 to 9999.
    return static_cast<std::int32_t>(hash) % 10'000;
}

// The time until the last particle is gone, taken over all systems. A delay of 0.5, a duration of
// 2 and a lifetime of up to 3 give 0.5 + max(2, 3) = 3.5. One looping system makes the whole
// effect untimed, but only if its emission is enabled, since that is tested first.
float PlayTimeOf(const std::vector<Ref<ParticleSystem>>& systems) {
    float longest = 0;
    for (const Ref<ParticleSystem>& system : systems) {
        if (!system->isEmissionEnabled) continue;
        if (system->loop) return ParticleEntity::untimed;
        const float emitting = system->rate > 0 || !system->bursts.empty() ? system->duration : 0;
        longest =
            std::max(longest, system->startDelay + std::max(emitting, system->startLifetime.max));
    }
    return longest;
}

Ref<Renderer> RendererOf(const Ref<ParticleSystem>& system) {
    return system ? system->Owner().GetComponent<ParticleRenderer>() : nullptr;
}

void SetAlpha(Material& material, float alpha) {
    material.SetColor(tintColor, material.GetColor(tintColor).WithAlpha(alpha));
}

} // namespace

ParticleEntity::ParticleEntity(std::string package, std::string id, bool isUI, OnPlayEnd endCall)
    : id(std::move(id)), package(std::move(package)), isUI(isUI), onPlayEnd(std::move(endCall)) {}

void ParticleEntity::Create() {
    const Ref<SceneObject> original =
        ResourceManager::Instance().GetAsset<SceneObject>(package, id);
    // Without a template the handle stays empty, with a play time of 0, and goes on storing what
    // it is told.
    obj = original ? SceneObject::Instantiate(*original) : nullptr;
    playTime = 0;
    if (!obj) return;

    GameUtils::ResetShader(*obj);
    transform = obj->GetNode();
    psList = obj->GetComponentsInTree<ParticleSystem>();
    playTime = PlayTimeOf(psList);
    if (isUI) return;
    // A system without a renderer still takes its place, so that the others keep their orders.
    const int first = SortingOrderOf(id);
    for (int index = 0; index < std::ssize(psList); ++index) {
        if (const Ref<Renderer> renderer = RendererOf(psList[index]))
            renderer->sortingOrder = first + index;
    }
}

void ParticleEntity::SetData(float seconds, const Ref<Node>& newParent, bool destroysAtEnd,
                             int renderQueue) {
    // Turns a length into a moment: 5 seconds at game time 100 give 105. The markers 0 and -1 pass
    // through unchanged.
    time = seconds > 0 ? Clock::Instance().GameTime() + seconds : seconds;
    parent = newParent;
    isDestroy = destroysAtEnd;
    renderQueueIndex = renderQueue;
    SetData();
    SetPlaying(isPlaying);
}

void ParticleEntity::SetData() {
    if (!obj || !transform) return;
    // The parent comes first, because the local values that follow are relative to it.
    transform->SetParent(parent);
    transform->SetLocalPosition(position);
    transform->SetLocalScale(scale);
    // Repeated here for a widget that was chosen before the instance existed.
    FollowWidget();
    transform->SetLocalRotation({});
    if (hasRotation) transform->SetRotation(rotation);
    if (renderQueueIndex > 0) {
        for (const Ref<RenderQueue>& fixed : obj->GetComponentsInTree<RenderQueue>()) {
            fixed->renderQueue = renderQueueIndex;
            fixed->SetRenderQueue();
        }
    }
    SetPlaying(isPlaying);
}

void ParticleEntity::SetPlaying(bool playing) {
    isPlaying = playing;
    // Without systems there is no play time of its own to wait for: only a removal ends it.
    if (!obj || psList.empty()) return;
    // The play time is known only once there is an instance, so the marker is resolved here and
    // the count starts now, not at the request. A looping effect becomes untimed.
    if (time == ownPlayTime)
        time = playTime == untimed ? untimed : Clock::Instance().GameTime() + playTime;
    for (const Ref<ParticleSystem>& system : psList) {
        // Systems that are already in the wanted state are left alone.
        if (system && system->IsPlaying() != playing) playing ? system->Play() : system->Stop();
    }
}

void ParticleEntity::SetPosition(Vector3 value) {
    position = value;
    if (transform) transform->SetLocalPosition(value);
}

void ParticleEntity::SetRotation(Quaternion value) {
    rotation = value;
    hasRotation = true;
    if (transform) transform->SetLocalRotation(value);
}

void ParticleEntity::SetScale(Vector3 value) {
    scale = value;
    if (transform) transform->SetLocalScale(value);
}

void ParticleEntity::SetScale() {
    if (!isUI) return;
    for (const Ref<ParticleSystem>& system : psList) {
        if (!system) continue;
        // Scales each system's own node, so with a camera size of 2 a scale of 1 becomes 2, and 4
        // after another call.
        Node& node = system->GetNode();
        node.SetLocalScale(node.LocalScale() * UIManager::Instance().UICamera()->orthographicSize);
    }
}

void ParticleEntity::SetFollowWidget(const Ref<SceneObject>& widget, int drawCallOffset) {
    uiDrawCallFollowTarget = widget;
    uiDrawCallFollowOffset = drawCallOffset;
    FollowWidget();
}

void ParticleEntity::FollowWidget() const {
    if (!obj || !uiDrawCallFollowTarget) return;
    UIHelper::SetRenderQueueByUIWidget(*obj, *uiDrawCallFollowTarget, uiDrawCallFollowOffset);
}

// DeadWatiTime must be set before this, as the steps are worked out from it.
void ParticleEntity::SetReduceList() {
    ReduceList.clear();
    for (const Ref<ParticleSystem>& system : psList) {
        const Ref<Renderer> renderer = RendererOf(system);
        const Ref<Material> material = renderer ? renderer->InstanceMaterial() : nullptr;
        if (!material) continue;
        const float alpha = material->GetColor(tintColor).a;
        // An alpha of 0.6 over 30 frames gives steps of 0.02. The lower bound of 1 prevents a
        // division by zero and makes a fade of no length end in a single step.
        ReduceList.push_back({material, alpha, alpha / std::max(DeadWatiTime, 1.0f)});
    }
}

// With nothing to fade the result is 0 at once, so such an effect is removed at the first step.
float ParticleEntity::DeadTimeToRemove() {
    float alpha = 0;
    for (const Fade& fade : ReduceList) {
        if (!fade.material) continue;
        alpha = std::max(fade.material->GetColor(tintColor).a - fade.step, 0.0f);
        SetAlpha(*fade.material, alpha);
    }
    return alpha > 0 ? 1 : 0;
}

void ParticleEntity::Clear() {
    // Its next user must not get an effect that has faded away.
    for (const Fade& fade : std::exchange(ReduceList, {})) {
        if (fade.material) SetAlpha(*fade.material, fade.startAlpha);
    }
    if (transform) {
        transform->SetParent(ParticleManager::Instance().PoolTransform());
        transform->SetLocalPosition({});
        transform->SetLocalRotation({});
    }
    parent = nullptr;
    renderQueueIndex = 0;
    isPlaying = true;
    // Comes last, when the handle is already reset, and the callback is taken out before it runs,
    // so removing the effect from inside it cannot call it again.
    if (const OnPlayEnd callBack = std::exchange(onPlayEnd, nullptr)) callBack();
}

void ParticleEntity::Disopse() {
    // Must come first: it needs the transform and the materials that are let go below. Another
    // call finds nothing left to destroy.
    Clear();
    transform = nullptr;
    psList.clear();
    if (const Ref<SceneObject> instance = std::exchange(obj, nullptr)) instance->DestroyNow();
}

} // namespace tarnwick
