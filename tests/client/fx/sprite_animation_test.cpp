/*
 * Checks frame animations on two levels. FrameClock feeds chosen times to a bare animation clock
 * and compares the frames and callbacks as text. SpriteAnimations builds a small atlas, lets the
 * manager update once per tick and looks at the sprite that ends up in the renderer, covering
 * loading, turning, unplayable entries, reuse and removal.
 */
#include "base/image.h"
#include "client/fx/sprites/animation_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

using enum ActionType;

/// Eight frames a second, so that every time is exact.
struct FrameClock : testing::Test {
    /// What each tick of that many frames showed, with "!" for the frame's callback and "." for the
    /// completion.
    std::string Run(std::initializer_list<float> ticks) {
        // Marks are cleared before each tick, so a sign always stands behind the frame of the tick
        // that raised it: "3!" means that this update ended on frame 3 and ran the frame callback.
        std::string shown;
        for (const float frames : ticks) {
            marks.clear();
            // Ticks are given in frames and turned into seconds. An eighth is exact in binary, so
            // sums such as 0.5 + 0.5 land precisely on a frame's edge.
            clock.Update(frames / 8);
            shown += std::to_string(clock.CurrentFrame()) + marks;
        }
        return shown;
    }

    void Play(int playCount, int callFrame = 0) {
        clock.Play(1.0f / 8, 4, playCount, 1, callFrame);
    }

    std::string marks;
    BaseAnimation clock{[this](const Value&) { marks += "."; },
                        [this](const Value&) { marks += "!"; }};
};

TEST_F(FrameClock, FollowsTheTimeAndReports) {
    Play(2, 2);
    // The elapsed frames are 0.5, 1, 2, 3, 4, 6 and 7, which show 1, 2, 3, 4, 1, 3 and 4. The tick
    // from 4 to 6 jumps over frame 2 and still runs its callback. The completion comes as the
    // second round reaches frame 4, at 7 and not at 8.
    EXPECT_EQ(Run({0.5, 0.5, 1, 1, 1, 2, 1}), "12!3413!4.");
    Play(2, 4);
    EXPECT_EQ(Run({3, 3, 20}), "434.") << "the last frame has no callback, and is held";
    // A play count of 0 completes at the first update, even when no time has passed, and shows
    // frame 1.
    Play(0);
    EXPECT_EQ(Run({0}), "1.");
}

TEST_F(FrameClock, GoesOnFromWhereItStopped) {
    Play(9);
    Run({1.5});
    clock.Stop(0);
    EXPECT_EQ(clock.CurrentFrame(), 2);
    Run({5});
    clock.Play();
    // Stopped at 1.5 frames, the clock goes on to 2 and 3, which are frames 3 and 4. Had the five
    // frames spent stopped counted, the first tick would have reached 7 and shown frame 4.
    EXPECT_EQ(Run({0.5, 1}), "34");
}

struct SpriteAnimations : ClientFixture {
    SpriteAnimations() {
        // The renderer's default material is written as a builtin file here, before any animation
        // is created.
        WriteBuiltin("Materials/Mat_DefaultSprite.json",
                     R"({"type": "Material", "shader": "Unlit/Sprite"})");
        // Animations are keyed by action and direction, so walking in direction 3 plays "2_3". The
        // entries for directions 3 and 5 hold the same two sprites in opposite order, which lets a
        // test tell a turn from a restart. The last three entries are broken on purpose: a frame
        // that does not exist, a rate of 0 and no frames.
        AddBundle("Scout", {{"Scout.png", Image(8, 4).EncodePng()}, {"config.json", R"({
            "type": "SpriteAtlas", "texture": "Scout",
            "datas": [{"name": "a", "w": 4, "h": 4, "sw": 8, "sh": 4, "ox": 3},
                      {"name": "b", "x": 4, "w": 4, "h": 4, "sw": 4, "sh": 4}],
            "animations": [{"name": "2_3", "totalFrame": 2, "frameRate": 4, "frames": ["a", "b"]},
                           {"name": "2_5", "totalFrame": 2, "frameRate": 4, "frames": ["b", "a"]},
                           {"name": "1_5", "totalFrame": 2, "frameRate": 4, "frames": ["b", "lost"]},
                           {"name": "3_3", "totalFrame": 2, "frameRate": 0, "frames": ["a", "b"]},
                           {"name": "4_3", "totalFrame": 0, "frameRate": 4}]})"}},
                  ResourceType::SpriteAtlas);
        Tick([] { AnimationManager::Instance().Update(); });
    }

    // Plays first and then hands the animation to the manager, whose Update drives it from then
    // on. It may be called before the sheet is loaded; playing then begins later.
    static AnimationManager::Animation Start(ActionType action) {
        const auto animation = AnimationManager::Instance().Create(true);
        animation->Play("Scout", action, 3, true, SimpleAnimation::endless, FrameType::First, 0);
        AnimationManager::Instance().Add(animation);
        return animation;
    }

    std::string ShownAfter(const AnimationManager::Animation& animation, int frames) {
        RunFrames(frames);
        const Ref<Sprite> sprite =
            animation->ATransform()->Owner().GetComponent<SpriteRenderer>()->sprite;
        // An empty name stands for a renderer without a sprite.
        return sprite ? sprite->Name() : "";
    }
};

TEST_F(SpriteAnimations, StartOnceTheirSheetHasLoadedAndTurnWithoutRestarting) {
    const auto scout = Start(Walk);
    EXPECT_FALSE(scout->isPlay);
    ASSERT_TRUE(RunUntil([&] { return scout->isPlay; }));
    EXPECT_EQ(ShownAfter(scout, 1), "a");
    const auto renderer = scout->ATransform()->Owner().GetComponent<SpriteRenderer>();
    // Sprite a is 4 wide, cut from a picture 8 wide at offset 3. The centre of the whole picture
    // is at 4, which is 1 from the left of the cut part, so the pivot is 1/4. Vertically nothing
    // was cut, which gives 1/2.
    EXPECT_EQ(renderer->sprite->Pivot(), Vector2(0.25f, 0.5f));
    EXPECT_TRUE(renderer->flipX);
    EXPECT_EQ(ShownAfter(scout, 16), "b");

    scout->Stop();
    RunFor(3);
    scout->Play();
    scout->SetDirection(5);
    // The animation was on its second frame, which is b in direction 3 and a in direction 5.
    // Showing a therefore proves that the turn kept the frame number, as a restart would show b.
    EXPECT_EQ(ShownAfter(scout, 1), "a");
    EXPECT_EQ(ShownAfter(scout, 15), "b") << "the time spent stopped is not waited for again";

    scout->SetAction(Stand);
    EXPECT_EQ(ShownAfter(scout, 17), "b") << "a missing frame leaves the last one";
}

TEST_F(SpriteAnimations, ThatCannotPlayShowNothing) {
    // With the sheet loaded beforehand, a blank renderer cannot be put down to loading still going
    // on.
    LoadNow({"Scout"});
    for (const ActionType action : {ActionType::Run, Atk01, Dead}) {
        const auto animation = Start(action);
        EXPECT_EQ(ShownAfter(animation, 20), "");
        EXPECT_FALSE(animation->isPlay);
    }
}

TEST_F(SpriteAnimations, AreReusedWithoutTheirLastOwnersCallbacks) {
    LoadNow({"Scout"});
    OpenScripts();
    RunLua(R"(
        manager, ends, frameCalls = AnimationManager.Instance, 0, 0
        first = manager:Create(true)
        first.PlayComplete = function() ends = ends + 1; manager:Remove(first) end
        first.PlayToFrame = function() frameCalls = frameCalls + 1 end
        first:Play("Scout", ActionType.Walk, DirectionType.R, false, 1, FrameType.Random, 0)
        manager:Add(first))");
    RunFor(1);
    RunLua(R"(
        second = manager:Create(true)
        second:Play("Scout", ActionType.Walk, DirectionType.R, false, 1, FrameType.First, 1)
        manager:Add(second))");
    RunFor(1);
    ExpectTrue({"second == first and ends == 1 and frameCalls == 0",
                "not second.isPlay and second.CurrentFrame == 2"});
}

TEST_F(SpriteAnimations, OutliveNeitherTheirObjectNorTheirSheet) {
    LoadNow({"Scout"});
    const auto lost = Start(Walk);
    const auto kept = Start(Walk);
    // One animation loses its object, the other its sheet, and the manager still has to get
    // through the next frames. The sheet must be gone although the second animation was playing
    // from it.
    lost->ATransform()->Owner().DestroyNow();
    AnimationManager::Instance().RemoveAnimation("Scout");
    RunFrames(2);
    EXPECT_FALSE(ResourceManager::Instance().HasResource("Scout"));

    const auto fresh = Start(Walk);
    // An animation whose object was destroyed may not be handed out again. The new one also has to
    // load the sheet afresh, hence the wait before looking at its sprite.
    EXPECT_NE(fresh, lost);
    ASSERT_TRUE(RunUntil([&] { return fresh->isPlay; }));
    EXPECT_EQ(ShownAfter(fresh, 1), "a");
}

} // namespace

} // namespace tarnwick
