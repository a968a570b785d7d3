#include "base/clock.h"
#include "support/widgets/widget_fixture.h"
#include "widgets/core/widget.h"
#include "widgets/tweens/tween_group.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

using Tweens = WidgetFixture;

TEST_F(Tweens, StylesAndEasingsGiveTheirValueAfterTheDelay) {
    const std::tuple<const char*, double, float> cases[] = {
        {R"("style": "Once")", 0.4, 0},       {R"("style": "Once")", 0.75, 25},
        {R"("style": "Once")", 1.75, 100},    {R"("style": "Loop")", 1.75, 25},
        {R"("style": "PingPong")", 1.75, 75}, {R"("easing": "In")", 1, 25},
        {R"("easing": "Out")", 1, 75}};
    for (auto [fields, seconds, x] : cases) {
        Build(fmt::format(
            R"({{"name": "A", "components": {{"TweenPosition": {{"to": [100, 0, 0], "delay": 0.5, {}}}}}}})",
            fields));
        RunFor(seconds - frameTime);
        EXPECT_NEAR(Get<Tween>("A").GetNode().LocalPosition().x, x, 0.1) << fields << seconds;
    }
}

TEST_F(Tweens, EndsExactlyAndLetsHandlersTakeOver) {
    Build(R"({"name": "A", "components": {"TweenPosition":
        {"enabled": false, "from": [0.1, 0.7, 0], "to": [-133.3, 0.7, 0], "duration": 0.2, "ignoreTimeScale": false}}})");
    auto& tween = Get<TweenPosition>("A");
    std::string calls;
    tween.onFinished.Add([&] { calls += "a"; });
    tween.onFinished.AddOnce([&] { calls += "1"; });

    Clock::Instance().SetTimeScale(0);
    tween.PlayForward();
    RunFor(0.3);
    EXPECT_EQ(calls, "");
    Clock::Instance().SetTimeScale(1);
    RunFor(0.3);
    EXPECT_EQ(tween.GetNode().LocalPosition(), tween.to);

    tween.onFinished.Add([&] {
        tween.onFinished.Set([&] { built->DestroyNow(); });
        EXPECT_EQ(tween.GetNode().LocalPosition(), tween.from);
        tween.Replay();
    });
    tween.onFinished.Add([&] { calls += "dropped"; });
    tween.PlayReverse();
    RunFor(0.6);
    EXPECT_EQ(calls, "a1a");
    EXPECT_FALSE(built);
}

TEST_F(Tweens, GroupPlaysItsOwnAndFinishesWithTheLast) {
    Build(R"({"name": "G", "components": {"TweenGroup": {}, "Widget": {},
            "TweenAlpha": {"enabled": false, "to": 0, "duration": 0.1}},
        "children": [{"name": "A", "components": {
            "TweenScale": {"enabled": false, "to": [2, 2, 2], "duration": 0.3},
            "TweenRotation": {"enabled": false, "to": [0, 0, 90], "group": 1}}}]})");
    int finishes = 0;
    Get<TweenGroup>("G").onFinished.Add([&] { ++finishes; });
    Get<TweenGroup>("G").Play(true);
    RunFor(0.2);
    EXPECT_EQ(Get<Widget>("G").Alpha(), 0);
    EXPECT_EQ(finishes, 0);
    RunFor(0.3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Get<Tween>("G/A").GetNode().LocalScale(), Vector3(2));
    EXPECT_EQ(Get<Tween>("G/A").GetNode().LocalRotation(), Quaternion());
}

} // namespace

} // namespace tarnwick
