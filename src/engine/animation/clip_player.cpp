/*
 * Plays one clip state at a time: CrossFade picks it, Advance moves its time and the fade, and
 * Sample poses the node from both. While `isPlaying` is set, `current` points into `states`.
 */
#include "engine/animation/clip_player.h"

#include "engine/object/fields.h"

namespace tarnwick {

namespace {

const Registration<ClipPlayer> registration;

// The state must have a clip. Wrap holds the time at the ends, so a clip of length 2 moved from
// 1.9 by 0.2 stops at 2 and counts as ended.
bool HasEnded(const ClipPlayer::State& state) {
    return !state.clip->loop && (state.speed < 0 ? state.time <= 0 : state.time >= state.Length());
}

} // namespace

std::span<ClipPlayer::State> ClipPlayer::States() {
    // The states are filled once and then kept, since `current` and the pointers that FindState
    // gives out would dangle if the vector grew.
    if (!states.empty()) return states;
    for (const Ref<AnimationClip>& clip : clips) {
        if (clip) states.push_back({clip});
    }
    return states;
}

ClipPlayer::State* ClipPlayer::FindState(std::string_view name) {
    for (State& state : States()) {
        if (state.clip && state.Name() == name) return &state;
    }
    return nullptr;
}

void ClipPlayer::Play() {
    if (!States().empty()) CrossFade(states.front().Name(), 0);
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    State* const next = FindState(name);
    if (!next) return false;
    // Begins before the time is reset: when an ended state is played again, the fade still leaves
    // from its last pose.
    fade.Begin(current ? AnimationClip::Pose{current->clip, current->time} : AnimationClip::Pose{},
               seconds);
    if (next->speed >= 0 && HasEnded(*next)) next->time = 0;
    current = next;
    isPlaying = true;
    return true;
}

void ClipPlayer::Stop() {
    for (State& state : states) state.time = 0;
    current = nullptr;
    isPlaying = false;
}

void ClipPlayer::Sample() {
    if (current && current->clip) fade.Apply(GetNode(), *current->clip, current->time);
}

void ClipPlayer::Declare(Fields& fields) {
    Animated::Declare(fields);
    fields("clips", clips);
    fields("playOnEnable", playOnEnable);
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (playOnEnable && !isPlaying) Play();
}

void ClipPlayer::Advance(float deltaTime) {
    if (!isPlaying || !current->clip) return;
    current->time = current->clip->Wrap(current->time + current->speed * deltaTime);
    fade.Advance(deltaTime);
    // A clip shorter than its fade holds its last pose until the fade is over too.
    isPlaying = !HasEnded(*current) || !fade.IsOver();
    Sample();
}

} // namespace tarnwick
