#pragma once

#include "base/maths.h"
#include "engine/scene/component.h"
#include "widgets/core/handler_list.h"

namespace tarnwick {

/// Eases a panel's content toward a position while its window stays where it is.
class PanelSpring final : public Component {
public:
    /// `target` is a local position for the object. A higher `strength` gets there sooner.
    static Ref<PanelSpring> Begin(SceneObject& panelObject, Vector3 target, float strength);
    static void Stop(SceneObject& panelObject);

    /// For this movement only: the next `Begin` drops them.
    HandlerList onFinished;

private:
    void OnUpdate() override;

    Vector3 target;
    float strength = 0;
};

} // namespace tarnwick
