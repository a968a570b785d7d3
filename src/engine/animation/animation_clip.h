#pragma once

#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/curve.h"
#include "engine/assets/asset.h"

namespace tarnwick {

class Node;

/// Keyframes for the properties of an object and of the objects below it.
class AnimationClip final : public Asset {
public:
    struct Track {
        void Declare(Fields& fields);

        std::string path; ///< Below the animated object; empty for that object itself.
        AnimatedProperty property;
        Curve::Ease ease = Curve::Ease::Linear;
        Curve keys;
    };

    /// A moment of a clip.
    struct Pose {
        Ref<AnimationClip> clip;
        float time = 0;
    };

    /// The time of its last key.
    float Length() const;

    /// `time` brought into the clip: wrapped around if it loops, held at the ends if not.
    float Wrap(float time) const;

    /// Poses `root` as at `time`. With a weight below 1, properties that `fadingOut` drives too lie
    /// between the two poses.
    void Apply(Node& root, float time, const Pose& fadingOut, float weight) const;
    void Apply(Node& root, float time) const { Apply(root, time, {}, 1); }

    void Declare(Fields& fields) override;
    void OnLoaded() override;

    bool loop = false;
    std::vector<Track> tracks;
};

/// One clip after another on the same object, with a fade from each to the next.
class ClipFade {
public:
    void Begin(AnimationClip::Pose from, float seconds);
    void Advance(float deltaTime) { elapsed += deltaTime; }
    void Apply(Node& root, const AnimationClip& clip, float time) const;
    bool IsOver() const { return elapsed >= duration; }

private:
    AnimationClip::Pose from;
    float duration = 0;
    float elapsed = 0;
};

} // namespace tarnwick
