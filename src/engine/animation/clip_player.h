#pragma once

#include <span>

#include "engine/animation/animated.h"
#include "engine/animation/animation_clip.h"

namespace tarnwick {

/// Plays one of its clips at a time, as code tells it to. Each clip has a state, named after it,
/// whose time and speed the caller may set.
class ClipPlayer final : public Animated {
public:
    struct State {
        const std::string& Name() const { return clip->Name(); }
        float Length() const { return clip->Length(); }

        Ref<AnimationClip> clip;
        float time = 0;
        float speed = 1; ///< Negative plays backward.
    };

    std::span<State> States();

    /// Null when it has no clip of that name.
    State* FindState(std::string_view name);

    /// Plays the default clip, which is the first.
    void Play();

    /// Goes on from the state's time, or starts over if that is at the end. False for an unknown
    /// name.
    bool CrossFade(std::string_view name, float seconds = 0.3f);

    /// Rewinds every state and leaves the object as it is.
    void Stop();

    /// Poses the object from the state that was played last, also after that has ended.
    void Sample();

    bool IsPlaying() const { return isPlaying; }

    void Declare(Fields& fields) override;

    std::vector<Ref<AnimationClip>> clips; ///< Read when the states are first asked for.
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void Advance(float deltaTime) override;

    std::vector<State> states;
    State* current = nullptr;
    bool isPlaying = false;
    ClipFade fade;
};

} // namespace tarnwick
