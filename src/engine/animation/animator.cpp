/*
 * Runs a state machine of clips: Advance moves the current state's time on, takes the first
 * transition that applies and poses the node, while a ClipFade blends out of the state before.
 * Play and the transitions both change state through Enter. The current state is kept as an index
 * into `states`, while states and parameters are looked up by name.
 */
#include "engine/animation/animator.h"

#include "base/log.h"
#include "engine/object/fields.h"

namespace tarnwick {

namespace {
const Registration<Animator> registration;
}

void Animator::Transition::Declare(Fields& fields) {
    fields("to", to);
    fields("when", when);
    fields("is", is);
    fields("fade", fade);
}

void Animator::State::Declare(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("transitions", transitions);
}

void Animator::Parameter::Declare(Fields& fields) {
    fields("name", name);
    fields("value", value);
}

void Animator::Play(std::string_view stateName) {
    Enter(stateName, 0);
}

bool Animator::HasState(std::string_view stateName) const {
    return std::ranges::count(states, stateName, &State::name) > 0;
}

std::string_view Animator::CurrentState() const {
    return current < states.size() ? std::string_view(states[current].name) : "";
}

bool Animator::HasParameter(std::string_view name) const {
    return std::ranges::count(parameters, name, &Parameter::name) > 0;
}

// An unknown name reads as false and logs nothing, unlike in SetBool.
bool Animator::GetBool(std::string_view name) const {
    const auto parameter = std::ranges::find(parameters, name, &Parameter::name);
    return parameter != parameters.end() && parameter->value;
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto parameter = std::ranges::find(parameters, name, &Parameter::name);
    if (parameter == parameters.end()) {
        return Log::Warning("the animator of \"{}\" has no parameter \"{}\"", Name(), name);
    }
    parameter->value = value;
}

void Animator::Declare(Fields& fields) {
    Animated::Declare(fields);
    fields("states", states);
    fields("parameters", parameters);
    fields("speed", speed);
}

void Animator::OnDisable() {
    Animated::OnDisable();
    current = 0;
    time = 0;
    fade = {};
}

void Animator::Advance(float deltaTime) {
    if (current >= states.size()) return;
    time += deltaTime * speed;
    fade.Advance(deltaTime * speed);

    const State& state = states[current];
    // `time` runs on unwrapped, so a looping clip ends too once it has played through: at a length
    // of 2, a time of 2.1 has ended, though it poses at 0.1. A state without a clip has ended at
    // once.
    const bool hasEnded = !state.clip || time >= state.clip->Length();
    const auto taken = std::ranges::find_if(state.transitions, [&](const Transition& transition) {
        return transition.when.empty() ? hasEnded : GetBool(transition.when) == transition.is;
    });
    if (taken != state.transitions.end()) Enter(taken->to, taken->fade);

    // Enter may have changed the state, so the clip is looked up anew. The new state is then posed
    // at its start in this same frame.
    if (const Ref<AnimationClip>& clip = states[current].clip) {
        fade.Apply(GetNode(), *clip, clip->Wrap(time));
    }
}

void Animator::Enter(std::string_view stateName, float fadeSeconds) {
    const auto next = std::ranges::find(states, stateName, &State::name);
    if (next == states.end()) {
        return Log::Warning("the animator of \"{}\" has no state \"{}\"", Name(), stateName);
    }
    // The fade starts from the old clip at its old time, so it must begin before `current` and
    // `time` change.
    const Ref<AnimationClip>& clip = states.at(current).clip;
    fade.Begin({clip, clip ? clip->Wrap(time) : 0}, fadeSeconds);
    current = next - states.begin();
    time = 0;
}

} // namespace tarnwick
