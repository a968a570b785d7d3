#include "client/fx/widget_ani/base_ani.h"

#include "base/clock.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene_object.h"
#include "widgets/tweens/tween.h"

namespace tarnwick {

namespace {

class AnimationAni final : public BaseAni {
public:
    explicit AnimationAni(ClipPlayer& player) : anim(player) {}

    void Play(bool forward, const Value& param) override {
        if (!anim) return;
        const std::string name = param.ToText();
        anim->Stop();
        anim->SetEnabled(true);
        name.empty() ? anim->Play() : void(anim->CrossFade(name, 0));

        for (ClipPlayer::State& state : anim->States()) {
            if (!name.empty() && state.Name() != name) continue;
            state.speed = std::abs(state.speed) * (forward ? 1 : -1);
            state.time = forward ? 0 : state.Length();
            endState[state.Name()] = forward ? state.Length() : 0;
            delayTime = name.empty() ? std::max(delayTime, state.Length()) : state.Length();
        }
        anim->Sample();
        StartClock();
    }

    void PlayEnd() override {
        BaseAni::PlayEnd();

        // The callback may have played the object again, by this code or by a new one.
        if (!anim || isRemove || !HasEnded()) return;
        for (const auto& [name, time] : endState) {
            if (ClipPlayer::State* state = anim->FindState(name)) state->time = time;
        }
        anim->Sample();
        anim->SetEnabled(false);
    }

private:
    Ref<ClipPlayer> anim;
    std::map<std::string, float> endState;
};

class TweenAni final : public BaseAni {
public:
    explicit TweenAni(SceneObject& object) : tweens(object.GetComponents<Tween>()) {}

    void Play(bool forward, const Value& param) override {
        const bool replays = !param.IsNil() && param.AsBool();
        for (const Ref<Tween>& tween : tweens) {
            if (!tween) continue;
            delayTime = std::max(delayTime, tween->duration + tween->delay);
            replays ? tween->Replay() : tween->Play(forward);
        }
        if (callback) StartClock();
    }

private:
    std::vector<Ref<Tween>> tweens;
};

} // namespace

std::shared_ptr<BaseAni> BaseAni::For(Node& node, int code) {
    std::shared_ptr<BaseAni> ani;
    if (const Ref<ClipPlayer> player = node.Owner().GetComponent<ClipPlayer>()) {
        ani = std::make_shared<AnimationAni>(*player);
    } else {
        ani = std::make_shared<TweenAni>(node.Owner());
    }
    ani->node = node;
    ani->code = code;
    return ani;
}

void BaseAni::PlayEnd() {
    if (const auto ended = std::exchange(callback, nullptr)) ended(delayTime);
}

bool BaseAni::HasEnded() const {
    return aniPlayendTime <= Clock::Instance().RealTime();
}

void BaseAni::StartClock() {
    aniPlayendTime = Clock::Instance().RealTime() + delayTime;
}

} // namespace tarnwick
