#include "engine/animation/animation_clip.h"

#include "base/error.h"
#include "engine/object/fields.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

const Registration<AnimationClip> registration;

const AnimationClip::Track* FindTwin(const AnimationClip& clip, const AnimationClip::Track& track) {
    for (const AnimationClip::Track& other : clip.tracks) {
        if (other.property == track.property && other.path == track.path) return &other;
    }
    return nullptr;
}

} // namespace

void AnimationClip::Track::Declare(Fields& fields) {
    fields("path", path);
    fields("property", property);
    fields("ease", ease);
    fields("keys", keys);
}

float AnimationClip::Length() const {
    float length = 0;
    for (const Track& track : tracks) length = std::max(length, track.keys.EndTime());
    return length;
}

float AnimationClip::Wrap(float time) const {
    const float length = Length();
    return loop && length > 0 ? glm::mod(time, length) : Clamp(time, 0.0f, length);
}

void AnimationClip::Apply(Node& root, float time, const Pose& fadingOut, float weight) const {
    for (const Track& track : tracks) {
        const Ref<Node> target = root.Find(track.path);
        if (!target) continue;
        Vector4 value = track.keys.Evaluate(time, track.ease);
        const Track* twin =
            weight < 1 && fadingOut.clip ? FindTwin(*fadingOut.clip, track) : nullptr;
        if (twin) value = Lerp(twin->keys.Evaluate(fadingOut.time, twin->ease), value, weight);
        track.property.set(target->Owner(), value);
    }
}

void AnimationClip::Declare(Fields& fields) {
    fields("loop", loop);
    fields("tracks", tracks);
}

void AnimationClip::OnLoaded() {
    for (const Track& track : tracks) {
        if (!track.property.set) throw Error("a track names no property");
    }
}

void ClipFade::Begin(AnimationClip::Pose pose, float seconds) {
    from = std::move(pose);
    duration = seconds;
    elapsed = 0;
}

void ClipFade::Apply(Node& root, const AnimationClip& clip, float time) const {
    clip.Apply(root, time, from, IsOver() ? 1 : elapsed / duration);
}

} // namespace tarnwick
