#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Animator;
class ParticleSystem;
class TrailRenderer;

/// Lets the scripts play, pause and scale a whole effect: the particle systems, animators and
/// trails of its object and of the active ones below it.
class CommonFxLogic final : public Component {
public:
    /// Finds the parts and notes their sizes. Every other operation does that first if need be.
    void OnInit();
    void OnPlay();
    void OnPause() { SetSpeed(0); }
    void OnResume() { SetSpeed(1); }

    /// Stops all, puts the sizes back and forgets the parts.
    void OnEnd();

    /// Of the sizes that were noted.
    void SetScale(float scale);

    void Declare(Fields& fields) override;

    // For the scripts to keep.
    float liveTime = 0;
    float Scale = 1;

private:
    struct Parts {
        Vector3 oldScale;
        std::vector<std::pair<Ref<ParticleSystem>, Vector3>> systems;
        std::vector<Ref<Animator>> anims;
        std::vector<std::pair<Ref<TrailRenderer>, Vector2>>
            trails; ///< With the start and end widths.
    };

    /// Less those that have been destroyed.
    const Parts& GetParts();
    void SetSpeed(float speed);

    std::optional<Parts> parts;
};

} // namespace tarnwick
