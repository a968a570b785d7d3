#include "engine/timeline/timeline_director.h"

#include "base/log.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<TimelineDirector> registration;
}

template <class Visit>
void TimelineDirector::ForEachInput(const std::shared_ptr<Graph>& run, Visit visit) {
    for (TrackRun& track : *run) {
        for (TimelineInput& input : track.inputs) {
            if (graph != run) return;
            Guarded([&] { visit(input); });
        }
    }
}

void TimelineDirector::Play() {
    Stop();
    const auto run = std::make_shared<Graph>();
    for (const Ref<TimelineTrack>& track : Owner().GetComponentsInTree<TimelineTrack>()) {
        const std::vector<Ref<TimelineClip>> clips =
            track->Owner().GetComponentsInTree<TimelineClip>();
        TrackRun& trackRun = run->emplace_back();
        trackRun.mixer = track->CreateMixer(clips);
        trackRun.binding = track->binding;
        for (const Ref<TimelineClip>& clip : clips) {
            trackRun.inputs.push_back(
                {clip->CreateBehaviour(*this), clip->start, clip->start + clip->duration});
        }
    }
    graph = run;
    time = 0;
    ForEachInput(run, [](TimelineInput& input) { input.behaviour->OnGraphStart(); });
}

void TimelineDirector::Stop() {
    const std::shared_ptr<Graph> run = std::exchange(graph, nullptr);
    if (!run) return;
    for (TrackRun& track : *run) {
        for (TimelineInput& input : track.inputs) {
            if (std::exchange(input.isPlaying, false)) Guarded([&] { input.behaviour->OnStop(); });
        }
    }
}

void TimelineDirector::Declare(Fields& fields) {
    Animated::Declare(fields);
    fields("playOnStart", playOnStart);
}

void TimelineDirector::OnStart() {
    if (playOnStart) Play();
}

void TimelineDirector::OnDisable() {
    Animated::OnDisable();
    Stop();
}

void TimelineDirector::Advance(float deltaTime) {
    const std::shared_ptr<Graph> run = graph;
    if (!run) return;
    MoveTime(deltaTime);

    // A clip ends before the next begins, since the two may use the same view.
    const auto isInside = [now = time](const TimelineInput& input) {
        return now >= input.start && now < input.end;
    };
    ForEachInput(run, [&](TimelineInput& input) {
        if (!isInside(input) && std::exchange(input.isPlaying, false)) input.behaviour->OnStop();
    });
    ForEachInput(run, [&](TimelineInput& input) {
        if (isInside(input) && !std::exchange(input.isPlaying, true)) input.behaviour->OnPlay();
    });
    for (const auto step : {&TimelineBehaviour::PrepareFrame, &TimelineBehaviour::ProcessFrame}) {
        ForEachInput(run, [&](TimelineInput& input) {
            if (input.isPlaying) (*input.behaviour.*step)(deltaTime);
        });
    }
    for (TrackRun& track : *run) {
        if (graph == run && track.mixer) track.mixer->ProcessFrame(track.inputs, track.binding);
    }

    bool isOver = graph == run;
    ForEachInput(run, [&](TimelineInput& input) { isOver &= time >= input.end; });
    if (isOver) Stop();
}

void TimelineDirector::MoveTime(float deltaTime) {
    const double before = std::exchange(time, time + deltaTime);
    ForEachInput(graph, [&](TimelineInput& input) {
        const bool isAhead = !input.isPlaying && input.start >= before && input.end > input.start;
        if (isAhead && time >= input.end) time = input.start;
    });
}

} // namespace tarnwick
