#pragma once

#include "engine/animation/animated.h"
#include "engine/timeline/timeline_track.h"

namespace tarnwick {

/// Plays the tracks below its object, in game time, to the end of the last clip. However long a
/// frame is, no clip is leapt over.
class TimelineDirector final : public Animated {
public:
    /// From the start, with new behaviours.
    void Play();
    void Stop();
    bool IsPlaying() const { return graph != nullptr; }

    double Time() const { return time; }
    void SetTime(double value) { time = value; }

    void Declare(Fields& fields) override;

    bool playOnStart = true;

private:
    struct TrackRun {
        std::vector<TimelineInput> inputs;
        std::unique_ptr<TimelineMixer> mixer;
        Ref<SceneObject> binding;
    };

    using Graph = std::vector<TrackRun>;

    void OnStart() override;
    void OnDisable() override;
    void Advance(float deltaTime) override;

    void MoveTime(float deltaTime);

    /// Visits the clips for as long as `run` is the one that plays.
    template <class Visit>
    void ForEachInput(const std::shared_ptr<Graph>& run, Visit visit);

    std::shared_ptr<Graph> graph;
    double time = 0;
};

} // namespace tarnwick
