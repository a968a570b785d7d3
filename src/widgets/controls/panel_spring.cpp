/*
 * Moves an object a share of the remaining way to its target each frame, through its panel if it
 * has one. `Begin` reuses the object's spring and enables it. Arrival, `Stop` or a strength of
 * zero disables it, but only arrival runs `onFinished`.
 */
#include "widgets/controls/panel_spring.h"

#include "base/clock.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"

namespace tarnwick {

namespace {
const Registration<PanelSpring> registration;

constexpr float arrivalDistance = 0.1f;
} // namespace

Ref<PanelSpring> PanelSpring::Begin(SceneObject& panelObject, Vector3 target, float strength) {
    const Ref<PanelSpring> spring = panelObject.GetOrAddComponent<PanelSpring>();
    spring->target = target;
    spring->strength = strength;
    spring->onFinished.Clear();
    spring->SetEnabled(true);
    return spring;
}

void PanelSpring::Stop(SceneObject& panelObject) {
    if (const auto spring = panelObject.GetComponent<PanelSpring>()) spring->SetEnabled(false);
}

void PanelSpring::OnUpdate() {
    if (strength <= 0) return SetEnabled(false);
    // The share depends on elapsed time and not on the frame count: strength 13 over 0.02 seconds
    // covers about 23% of what is left.
    const float share = 1 - std::exp(-strength * Clock::Instance().UnscaledDeltaTime());
    Vector3 position = Lerp(GetNode().LocalPosition(), target, share);

    // Far from the origin a step can be too small for a float to take.
    const bool isStuck = share > 0 && position == GetNode().LocalPosition();
    const bool hasArrived = isStuck || distance(position, target) < arrivalDistance;
    if (hasArrived) position = target;

    const Ref<Panel> panel = Owner().GetComponent<Panel>();
    panel ? panel->ScrollTo(position) : GetNode().SetLocalPosition(position);
    if (!hasArrived) return;
    // Disabled before the handlers run, so that one which calls `Begin` again does not have its
    // new movement switched off.
    SetEnabled(false);
    onFinished.Invoke();
}

} // namespace tarnwick
