/*
 * Lets a timeline stand still, leave the cut scene and walk characters about. A clip asset holds
 * the values from content and makes a behaviour, which the director then calls as the timeline
 * plays. The path clip's behaviour does nothing by itself: it carries a destination and a speed,
 * which the mixer of its track reads from the inputs and hands to the navigation agent.
 */
#include "base/log.h"
#include "client/core/boot/game.h"
#include "engine/navigation/nav_agent.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/timeline_director.h"

namespace tarnwick {

// The clips that steer the cut scene and its characters. Only content names them.
namespace {

/// Freezes the timeline, until the cut scene is skipped.
class PauseAsset final : public TimelineClip {
    struct PauseBehaviour final : TimelineBehaviour {
        explicit PauseBehaviour(TimelineDirector& director) : director(director) {}

        void OnGraphStart() override { Log::Info("PauseBehaviour OnGraphStart"); }
        // The moment to hold, which `ProcessFrame` sets again each time: entered at 12.5 seconds,
        // the timeline goes back to 12.5.
        void OnPlay() override { enterTime = director->Time(); }

        void ProcessFrame(float deltaTime) override {
            Log::Info("PauseBehaviour ProcessFrame");
            Log::Info("deltaTime: {}", deltaTime);
            director->SetTime(enterTime);
        }

        Ref<TimelineDirector> director;
        double enterTime = 0;
    };

    std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector& director) override {
        return std::make_unique<PauseBehaviour>(director);
    }
};

/// Ends the cut scene.
class PlayFinishAsset final : public TimelineClip {
    struct PlayFinishBehaviour final : TimelineBehaviour {
        // The same way out that the skip button of `SkipView` takes.
        void OnPlay() override { Game::Instance().startUp.BackFromCGScene(); }
    };

    std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector&) override {
        return std::make_unique<PlayFinishBehaviour>();
    }
};

struct MovePathClipBehviour final : TimelineBehaviour {
    MovePathClipBehviour(Vector3 destination, float speed)
        : m_destination(destination), speed(speed) {}

    Vector3 m_destination;
    float speed;
};

/// Where the character of a `MovePathTrack` walks to, and how fast.
class MovePathAsset final : public TimelineClip {
    std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector&) override {
        // Copies the values, so a later change to the clip does not reach a behaviour that exists
        // already.
        return std::make_unique<MovePathClipBehviour>(m_destination, speed);
    }

    void Declare(Fields& fields) override {
        TimelineClip::Declare(fields);
        fields("m_destination", m_destination);
        fields("speed", speed);
    }

    Vector3 m_destination;
    float speed = 1;
};

/// Drives the navigation agent of the object that it is bound to. Of clips that overlap, the later
/// holds.
class MovePathTrack final : public TimelineTrack {
    struct MovePathTrackBehvior final : TimelineMixer {
        void ProcessFrame(std::span<const TimelineInput> inputs,
                          const Ref<SceneObject>& bound) override {
            const MovePathClipBehviour* latest = nullptr;
            // Runs to the end of the inputs, so the last one playing wins: with inputs 0 and 1
            // both playing, the agent heads for the destination of 1.
            for (const TimelineInput& input : inputs) {
                if (input.isPlaying)
                    latest = dynamic_cast<const MovePathClipBehviour*>(input.behaviour.get());
            }
            const Ref<NavAgent> agent = latest && bound ? bound->GetComponent<NavAgent>() : nullptr;
            // With no clip playing, nothing bound or no agent on the object, the frame changes
            // nothing. An agent thus keeps its last destination and speed in the gap between two
            // clips.
            if (!agent) return;
            agent->SetDestination(latest->m_destination);
            agent->speed = latest->speed;
        }
    };

    std::unique_ptr<TimelineMixer> CreateMixer(std::span<const Ref<TimelineClip>> clips) override {
        // Names the clips by their place, from 0: "destination0", "destination1" and so on.
        for (std::size_t i = 0; i < clips.size(); ++i)
            clips[i]->displayName = fmt::format("destination{}", i);
        return std::make_unique<MovePathTrackBehvior>();
    }
};

const Registration<PauseAsset> pauseRegistration;
const Registration<PlayFinishAsset> finishRegistration;
const Registration<MovePathAsset> pathRegistration;
const Registration<MovePathTrack> trackRegistration;

} // namespace

} // namespace tarnwick
