/*
 * Drives the particle systems, animators and trails of one object as a single effect. The parts
 * and their sizes are gathered on first use and kept for the other methods, which reach them
 * through `GetParts`, until `OnEnd` forgets them. Scaling starts from the noted sizes, so they
 * have to be noted while the effect is unscaled.
 */
#include "client/fx/particles/common_fx_logic.h"

#include "engine/animation/animator.h"
#include "engine/object/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<CommonFxLogic> registration;

constexpr std::string_view mainState = "Anim";

void Restart(Animator& animator) {
    if (animator.states.empty()) return;
    animator.Owner().SetActive(true);
    animator.SetEnabled(true);
    const Ref<AnimationClip>& firstClip = animator.states.front().clip;
    // Failing "Anim", a state that bears the name of the first state's clip is played. With
    // neither, the animator is enabled but told to play nothing.
    if (animator.HasState(mainState)) {
        animator.Play(mainState);
    } else if (firstClip && animator.HasState(firstClip->Name())) {
        animator.Play(firstClip->Name());
    }
}

} // namespace

void CommonFxLogic::OnInit() {
    // Drops what was noted before and takes the present sizes as the base: after `SetScale(2)`, a
    // direct call would make the doubled size count as 1.
    parts.emplace();
    parts->oldScale = GetNode().LocalScale();
    parts->anims = Owner().GetComponentsInTree<Animator>();
    for (const Ref<ParticleSystem>& system : Owner().GetComponentsInTree<ParticleSystem>()) {
        parts->systems.emplace_back(system, system->GetNode().LocalScale());
    }
    for (const Ref<TrailRenderer>& trail : Owner().GetComponentsInTree<TrailRenderer>()) {
        parts->trails.emplace_back(trail, Vector2(trail->startWidth, trail->endWidth));
    }
}

void CommonFxLogic::OnPlay() {
    // A copy, so the loops stay valid even if something they start calls back and changes `parts`.
    const Parts found = GetParts();
    Owner().SetActive(true);
    for (const auto& [system, scale] : found.systems) system->Play();
    for (const Ref<Animator>& animator : found.anims) Restart(*animator);
    for (const auto& [trail, widths] : found.trails) trail->Clear();
}

void CommonFxLogic::OnEnd() {
    // Comes first: it restores the sizes, and through `GetParts` it fills `parts`, which the lines
    // below use unchecked.
    SetScale(1);
    for (const auto& [system, scale] : parts->systems) {
        system->Stop();
        system->Clear();
    }
    for (const Ref<Animator>& animator : parts->anims) animator->SetEnabled(false);
    for (const auto& [trail, widths] : parts->trails) trail->Clear();
    parts.reset();
}

void CommonFxLogic::SetScale(float scale) {
    GetNode().SetLocalScale(GetParts().oldScale * scale);
    for (const auto& [system, oldScale] : parts->systems)
        system->GetNode().SetLocalScale(oldScale * scale);
    for (const auto& [trail, widths] : parts->trails) {
        trail->startWidth = widths.x * scale;
        trail->endWidth = widths.y * scale;
    }
}

void CommonFxLogic::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("liveTime", liveTime);
    fields("Scale", Scale);
}

const CommonFxLogic::Parts& CommonFxLogic::GetParts() {
    if (!parts) OnInit();
    // Drops the parts that have gone since they were found. Parts added later are not seen until
    // the next `OnInit`.
    std::erase_if(parts->systems, [](const auto& entry) { return !entry.first; });
    std::erase_if(parts->anims, [](const auto& animator) { return !animator; });
    std::erase_if(parts->trails, [](const auto& entry) { return !entry.first; });
    return *parts;
}

void CommonFxLogic::SetSpeed(float speed) {
    // `GetParts` runs here, so the next loop can use `parts` directly. Trails keep their own pace.
    for (const auto& [system, scale] : GetParts().systems) system->simulationSpeed = speed;
    for (const Ref<Animator>& animator : parts->anims) animator->speed = speed;
}

} // namespace tarnwick
