#include "engine/animation/animation_clip.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/timeline_director.h"

namespace tarnwick {

// The clips that only content names.
namespace {

/// Its target is active while the clip plays.
class ActivationClip final : public TimelineClip {
    struct Behaviour final : TimelineBehaviour {
        explicit Behaviour(Ref<SceneObject> target) : target(std::move(target)) {}

        void OnGraphStart() override { OnStop(); }
        void OnPlay() override { target->SetActive(true); }

        void OnStop() override {
            if (target) target->SetActive(false);
        }

        Ref<SceneObject> target;
    };

    std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector&) override {
        return std::make_unique<Behaviour>(target);
    }

    void Declare(Fields& fields) override {
        TimelineClip::Declare(fields);
        fields("target", target);
    }

    Ref<SceneObject> target;
};

/// Poses its target by an animation, at the timeline's time, and leaves it in the pose of the
/// clip's end.
class KeyframeClip final : public TimelineClip {
    struct Behaviour final : TimelineBehaviour {
        Behaviour(KeyframeClip& settings, TimelineDirector& director)
            : settings(settings), director(director) {}

        void ProcessFrame(float) override { Pose(director->Time() - settings->start); }

        void OnStop() override {
            if (settings) Pose(settings->duration);
        }

        void Pose(double time) const {
            const Ref<AnimationClip>& clip = settings->clip;
            if (clip && settings->target)
                clip->Apply(*settings->target, clip->Wrap(static_cast<float>(time)));
        }

        Ref<KeyframeClip> settings;
        Ref<TimelineDirector> director;
    };

    std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector& director) override {
        return std::make_unique<Behaviour>(*this, director);
    }

    void Declare(Fields& fields) override {
        TimelineClip::Declare(fields);
        fields("clip", clip);
        fields("target", target);
    }

    Ref<AnimationClip> clip;
    Ref<Node> target;
};

const Registration<ActivationClip> activationRegistration;
const Registration<KeyframeClip> keyframeRegistration;

} // namespace

} // namespace tarnwick
