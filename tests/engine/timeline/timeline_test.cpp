/*
 * Plays timelines for set lengths of time and checks which clips ran and what they did to their
 * objects. One test builds its timeline in code, from clips that report each start and stop; the
 * other loads one from a bundle. In both the director starts by itself once frames run.
 */
#include "engine/assets/bundle.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/timeline_director.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {

namespace {

// Reports through `onCall`, "+" for a start and "-" for a stop. The behaviour only refers to its
// clip, so the clip has to outlive it.
struct ScriptedClip : TimelineClip {
    struct Behaviour : TimelineBehaviour {
        explicit Behaviour(ScriptedClip& clip) : clip(clip) {}
        void OnPlay() override { clip.onCall("+" + clip.displayName); }
        void OnStop() override { clip.onCall("-" + clip.displayName); }

        ScriptedClip& clip;
    };

    std::unique_ptr<TimelineBehaviour> CreateBehaviour(TimelineDirector&) override {
        return std::make_unique<Behaviour>(*this);
    }

    std::function<void(const std::string&)> onCall;
};

using Timelines = EngineFixture;

TEST_F(Timelines, NoClipIsLeaptOverAndOneMayDestroyTheDirector) {
    const Ref<SceneObject> object = SceneObject::Create("timeline");
    object->AddComponent<TimelineDirector>();
    object->AddComponent<TimelineTrack>();
    std::string calls;
    for (const auto& [name, start, duration] :
         {std::tuple{"b", 0.105, 0.001}, {"a", 0.0, 0.105}, {"c", 0.2, 1.0}, {"d", 0.2, 1.0}}) {
        ScriptedClip& clip = *object->AddComponent<ScriptedClip>();
        clip.displayName = name;
        clip.start = start;
        clip.duration = duration;
        clip.onCall = [&](const std::string& call) {
            calls += call;
            if (call == "+c") object->DestroyNow();
        };
    }
    RunFor(1);
    EXPECT_EQ(calls, "+a-a+b-b+c-c");
}

TEST_F(Timelines, ContentActivatesAndPosesObjects) {
    const Ref<Bundle> bundle = OpenBundle(
        "B",
        {{"Rise.json",
          R"({"type": "AnimationClip", "tracks": [{"property": "position", "keys": [[0, 0], [1, 10]]}]})"},
         {"Show.json",
          R"({"type": "Template", "components": {"TimelineDirector": {}}, "children": [{"name": "Actor"},
            {"components": {"TimelineTrack": {}, "ActivationClip": {"start": 0.5, "target": "/Actor"},
                            "KeyframeClip": {"start": 0.5, "clip": "Rise", "target": "/Actor"}}}]})"}});
    const Ref<SceneObject> show = SceneObject::Instantiate(*bundle->Load<SceneObject>("Show"));
    SceneObject& actor = *show->FindChild("Actor");
    RunFor(0.25);
    EXPECT_FALSE(actor.IsActive());
    RunFor(0.75);
    EXPECT_TRUE(actor.IsActive());
    // One second has passed and the clip began at 0.5, so it is half way from 0 to 10.
    EXPECT_NEAR(actor.GetNode().Position().x, 5, 1e-3);
    RunFor(1);
    // Exactly 10, not nearly: the last key must be applied even when no frame falls on the clip's
    // end.
    EXPECT_EQ(actor.GetNode().Position().x, 10);
    EXPECT_FALSE(actor.IsActive() || show->GetComponent<TimelineDirector>()->IsPlaying());
}

} // namespace

} // namespace tarnwick
