#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animation_clip.h"

namespace tarnwick {

/// A state machine of clips, steered by named switches. It begins in its first state each time it
/// is enabled.
class Animator final : public Animated {
public:
    struct Transition {
        void Declare(Fields& fields);

        std::string to;
        std::string when; ///< The parameter that must be `is`; empty waits for the clip's end.
        bool is = true;
        float fade = 0;
    };

    struct State {
        void Declare(Fields& fields);

        std::string name;
        Ref<AnimationClip> clip;
        std::vector<Transition> transitions; ///< The first that applies is taken.
    };

    struct Parameter {
        void Declare(Fields& fields);

        std::string name;
        bool value = false;
    };

    /// From its start. An unknown name logs a warning.
    void Play(std::string_view stateName);
    bool HasState(std::string_view stateName) const;

    /// Empty when it has no states.
    std::string_view CurrentState() const;

    bool HasParameter(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// An unknown name logs a warning.
    void SetBool(std::string_view name, bool value);

    void Declare(Fields& fields) override;

    std::vector<State> states;
    std::vector<Parameter> parameters;
    float speed = 1;

private:
    void OnDisable() override;
    void Advance(float deltaTime) override;
    void Enter(std::string_view stateName, float fadeSeconds);

    std::size_t current = 0;
    float time = 0;
    ClipFade fade;
};

} // namespace tarnwick
