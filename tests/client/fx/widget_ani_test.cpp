/*
 * Checks that the animation manager plays clips and tweens alike, forwards and backwards, under
 * the code that AddAni returns for a node. Both templates move a node from 0 to 10 in one second,
 * so a position tells how much has been played. The callbacks collect the reported lengths, which
 * shows whether they ran and how often.
 */
#include "client/fx/widget_ani/ani_play_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

struct WidgetAnimation : ClientFixture {
    WidgetAnimation() {
        WriteBuiltin(
            "Slide.json",
            R"({"type": "AnimationClip", "tracks": [{"property": "position", "keys": [[0, 0], [1, 10]]}]})");
        WriteBuiltin("Clip.json",
                     R"({"type": "Template", "components": {"ClipPlayer": {"clips": ["Slide"]}}})");
        // The tween starts disabled, so the node stays put until the manager plays it.
        WriteBuiltin(
            "Tween.json",
            R"({"type": "Template", "components": {"TweenPosition": {"to": [10, 0, 0], "enabled": false}}})");
    }

    static Node& Make(const char* name) {
        return SceneObject::Instantiate(*AssetLibrary::Instance().LoadBuiltin<SceneObject>(name))
            ->GetNode();
    }

    AniPlayManager& player = AniPlayManager::Instance();
    std::vector<float> ends;
    AniPlayManager::AniCallback noteEnd = [this](float length) { ends.push_back(length); };
};

TEST_F(WidgetAnimation, PlaysClipsAndTweensBothWaysAndCallsBackOnce) {
    for (const char* kind : {"Clip", "Tween"}) {
        Node& node = Make(kind);
        const int code = player.AddAni(node);
        // Each play starts where the one before ended. A quarter of a second in, the node is near
        // 2.5 on the way out and near 7.5 on the way back; the tolerance of 0.4 allows for whole
        // frames.
        for (const bool forward : {true, false, true}) {
            player.Play(code, forward, noteEnd);
            RunFor(0.25);
            EXPECT_NEAR(node.LocalPosition().x, forward ? 2.5f : 7.5f, 0.4f) << kind;
            RunFor(1);
            EXPECT_EQ(node.LocalPosition().x, forward ? 10 : 0) << kind;
            // Taking the list empties it for the next play, and a callback that ran twice would
            // leave two entries.
            EXPECT_THAT(std::exchange(ends, {}), testing::ElementsAre(1));
        }
    }
}

TEST_F(WidgetAnimation, NothingCallsBackOnceItIsRemovedOrDestroyed) {
    const std::function<void(Node&, int)> endings[] = {
        [&](Node&, int code) { player.RemoveAni(code); },
        [&](Node&, int code) { player.RemoveCallback(code); },
        [&](Node&, int) { player.Clear(); },
        [&](Node& node, int) { node.Owner().DestroyNow(); },
    };
    for (const auto& end : endings) {
        Node& node = Make("Clip");
        const int code = player.AddAni(node);
        player.Play(code, true, noteEnd, "Slide");
        end(node, code);
        // Longer than the clip's one second, so a callback that survived would have run by now.
        RunFor(1.1);
    }
    EXPECT_THAT(ends, testing::IsEmpty());
}

TEST_F(WidgetAnimation, CallbackMayPlayItBack) {
    Node& node = Make("Clip");
    const int code = player.AddAni(node);
    // The callback replaces itself while it runs. One second out and half a second back leave the
    // node at 10 - 5 = 5.
    player.Play(code, true, [&](float) { player.Play(code, false, noteEnd); });
    RunFor(1.5);
    EXPECT_NEAR(node.LocalPosition().x, 5, 0.4f);
}

} // namespace

} // namespace tarnwick
