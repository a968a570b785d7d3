#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class TimelineDirector;

/// What a clip does in one run of a timeline. Its calls may set the director's time, stop the
/// director and destroy it.
class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;

    virtual void OnGraphStart() {}

    /// The time has entered the clip.
    virtual void OnPlay() {}

    /// The time has left the clip, or the timeline has stopped inside it.
    virtual void OnStop() {}

    /// Each frame inside the clip. Every clip is prepared before any is processed.
    virtual void PrepareFrame(float /*deltaTime*/) {}
    virtual void ProcessFrame(float /*deltaTime*/) {}
};

/// A stretch of a timeline, as content describes it. It lies on its track's object or below it.
class TimelineClip : public Component {
public:
    virtual std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector& director) = 0;

    void Declare(Fields& fields) override;

    double start = 0;
    double duration = 1;
    std::string displayName;
};

/// One clip in one run.
struct TimelineInput {
    std::unique_ptr<TimelineBehaviour> behaviour;
    double start = 0;
    double end = 0;
    bool isPlaying = false;
};

/// Makes one result of a track's clips, each frame, after those have been processed.
class TimelineMixer {
public:
    virtual ~TimelineMixer() = default;
    virtual void ProcessFrame(std::span<const TimelineInput> inputs,
                              const Ref<SceneObject>& binding) = 0;
};

/// A row of clips. It lies below the director's object.
class TimelineTrack : public Component {
public:
    /// Null for a track whose clips act on their own.
    virtual std::unique_ptr<TimelineMixer> CreateMixer(
        std::span<const Ref<TimelineClip>> /*clips*/) {
        return nullptr;
    }

    void Declare(Fields& fields) override;

    Ref<SceneObject> binding; ///< What the mixer works on.
};

} // namespace tarnwick
