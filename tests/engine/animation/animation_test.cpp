/*
 * Plays short clips on an object built from a bundle and checks where they put its child "Arm".
 * One clip moves the arm's x from 0 to 10 in a second and the other holds it at -10, so x alone
 * tells which clip runs and how far it is. Time adds up over a test, so each expected value
 * depends on the steps before it.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/bundle.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {
namespace {

struct Animation : EngineFixture {
    // The component names its clips as "Rise" and "Rest", so they go into the same bundle as the
    // template. Sets `arm`, which `XAfter` needs.
    template <class T>
    T& Make(const std::string& fields) {
        const auto clip = [](const char* keys) {
            return fmt::format(R"({{"type": "AnimationClip", "tracks": [
                {{"path": "Arm", "property": "position", "keys": {}}}]}})",
                               keys);
        };
        const std::string text = fmt::format(
            R"({{"type": "Template", "components": {{"{}": {}}}, "children": [{{"name": "Arm"}}]}})",
            TypeName(typeid(T)), fields);
        const Ref<Bundle> bundle = OpenBundle("B", {{"Rise.json", clip("[[0, 0], [1, 10]]")},
                                                    {"Rest.json", clip("[[0, -10], [1, -10]]")},
                                                    {"Body.json", text}});
        const Ref<SceneObject> body = SceneObject::Instantiate(*bundle->Load<SceneObject>("Body"));
        arm = body->GetNode().Find("Arm");
        return *body->GetComponent<T>();
    }

    float XAfter(double seconds) {
        RunFor(seconds);
        return arm->LocalPosition().x;
    }

    Ref<Node> arm;
};

TEST_F(Animation, PlayerRunsAStateBothWaysAndFadesToAnother) {
    ClipPlayer& player = Make<ClipPlayer>(R"({"clips": ["Rise", "Rest"], "playOnEnable": true})");
    EXPECT_NEAR(XAfter(0.5), 5, 1e-3);
    // At 1.5 s the clip of 1 s is over, and its last value stays.
    EXPECT_EQ(XAfter(1), 10);
    EXPECT_FALSE(player.IsPlaying());

    // Backwards, the state starts from its end: 0.1 s at speed -2 leads from 10 to 8.
    player.FindState("Rise")->speed = -2;
    player.Play();
    EXPECT_NEAR(XAfter(0.1), 8, 1e-3);

    EXPECT_FALSE(player.CrossFade("Fly"));
    EXPECT_TRUE(player.CrossFade("Rest", 0.4f));
    // Halfway through the fade, the pose it started from and the new clip weigh the same: (8 - 10)
    // / 2 = -1.
    EXPECT_NEAR(XAfter(0.2), -1, 1e-3);
    EXPECT_EQ(XAfter(0.3), -10);
}

TEST_F(Animation, AnimatorFollowsItsParametersAndItsClipsEnds) {
    Animator& animator = Make<Animator>(R"({"parameters": [{"name": "go"}], "states": [
        {"name": "Idle", "clip": "Rest", "transitions": [{"to": "Up", "when": "go"}]},
        {"name": "Up", "clip": "Rise", "transitions": [{"to": "Idle"}]}]})");
    EXPECT_EQ(XAfter(2), -10);
    animator.SetBool("go", true);
    RunFrames();
    // Cleared again, or "Idle" would lead straight back to "Up" after the clip's end.
    animator.SetBool("go", false);
    animator.speed = 0.5f;
    // At half speed, 1 s plays half of the clip. Another 1.1 s passes its end, where the
    // transition without a condition is taken.
    EXPECT_NEAR(XAfter(1), 5, 1e-3);
    EXPECT_EQ(XAfter(1.1), -10);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

} // namespace
} // namespace tarnwick
