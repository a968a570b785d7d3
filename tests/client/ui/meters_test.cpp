/*
 * Tests a hit point bar made of stacked layers, and a wheel turned by two effects, one by angle
 * and one slot by slot. The fixtures build the objects and the Lua helpers; the tests then change
 * them, run a chosen number of frames or seconds, and compare values or the notes left by
 * callbacks. The waits are part of the checks, because the changes are played out over time.
 */
#include "support/client/scripted_widget_fixture.h"

namespace tarnwick {

namespace {

struct HitPointBar : ScriptedWidgetFixture {
    HitPointBar() {
        Build("Boss", R"({"components": {"MultiplyBloodBar": {}}, "children": [
            {"name": "back", "components": {"SpriteWidget": {}}},
            {"name": "mid", "components": {"SpriteWidget": {}}},
            {"name": "top", "components": {"SpriteWidget": {}}},
            {"name": "Label", "components": {"Label": {}}}]})");
        RunLua(R"(
            bar = Boss:GetComponent("MultiplyBloodBar")
            bar:InitBlood(5, 50000)
            top, mid, back, label = bar.nowBar, bar.middleBar, bar.nextBar, bar.countText
            function Shows(widget) return widget.owner.isActive end
            function Near(widget, fill) return math.abs(widget.fillAmount - fill) < 0.011 end)");
    }

    void Change(int hitPoints, int frames) {
        RunLua(fmt::format("bar:ChangeBlood({})", hitPoints));
        RunFrames(frames);
    }
};

TEST_F(HitPointBar, StartsFullAndRefusesNonsense) {
    // A refused InitBlood leaves the bar as it was, so the next checks still see the five layers
    // from the constructor.
    ExpectErrors({{"bar:InitBlood(0, 100)", "InitBlood"}, {"bar:InitBlood(3, 0)", "InitBlood"}});
    ExpectTrue({"label.text == 'X5' and top.fillAmount == 1", "Shows(back) and not Shows(mid)",
                "top.color == bar.colors[1] and back.color == bar.colors[2]"});
    RunLua("bar:InitBlood(3, 10000)");
    ExpectTrue({"label.text == 'X3' and top.fillAmount == 1"});
    RunLua("bar:InitBlood(1, 7000)");
    ExpectTrue({"top.color == Color(1, 0, 0, 1)", "not Shows(back) and not Shows(label)"});
}

TEST_F(HitPointBar, FollowsHitsAndHealsToItsEnd) {
    // One layer holds 50000 / 5 = 10000. The changes in this test leave 45000, 33000, 42000, 4000
    // and then nothing. 33000 is three full layers and 3000 of a fourth, hence X4 and 0.3.
    Change(-5000, 1);
    ExpectTrue({"top.fillAmount == 0.5", "Shows(mid) and Near(mid, 0.95)"});
    // This hit is worth 1.2 layers and is played out over several frames: after the first, top has
    // gone from 0.5 to just 0.38.
    Change(-12000, 1);
    ExpectTrue({"Near(top, 0.38) and not Shows(mid)"});
    RunFrames(60);
    ExpectTrue({"label.text == 'X4' and Near(top, 0.3)",
                "top.color == bar.colors[2] and back.color == bar.colors[3]"});
    Change(9000, 60);
    ExpectTrue({"label.text == 'X5' and Near(top, 0.2)", "back.color == bar.colors[2]"});
    Change(-38000, 80);
    ExpectTrue({"Near(top, 0.4) and top.color == Color(1, 0, 0, 1)",
                "not Shows(back) and not Shows(label)"});
    // The hit exceeds the 4000 that are left: the fill stops at 0 and the component is destroyed,
    // while its sprites remain.
    Change(-4500, 2);
    ExpectTrue({"not IsAlive(bar)", "top.fillAmount == 0 and not Shows(mid)"});
}

struct PrizeWheel : ScriptedWidgetFixture {
    PrizeWheel() { Build("Wheel", "{}"); }
};

TEST_F(PrizeWheel, SpinsDownOntoItsAngle) {
    // Angle negates z before it takes the remainder, so clockwise turns count upwards from 0 to
    // below 360: a z of 270 gives 90.
    RunLua(R"(
        local dial = DialEffect.GetDialEffect(Wheel)
        dial:Reset()
        dial:SetDialAngle(90, function() Note("Stopped") end)
        function Angle() return -Wheel.node.localEulerAngles.z % 360 end)");
    RunFrames(30);
    EXPECT_NEAR(Eval("Angle()").AsFloat(), 300, 0.1);
    RunFor(6);
    EXPECT_EQ(Notes(), "");
    RunFor(0.6);
    EXPECT_EQ(Notes(), "Stopped");
    EXPECT_NEAR(Eval("Angle()").AsFloat(), 90, 0.3);
}

TEST_F(PrizeWheel, StepsDownOntoItsSlot) {
    RunLua(R"(
        dial = DialNewEffect.GetDialEffect(Wheel)
        function Spin(count, last)
            slots, times = {}, {}
            dial:SetInitData(count, last, function(slot)
                table.insert(slots, slot)
                table.insert(times, Time.gameTime)
            end, function() Note("End", #slots, slots[#slots]) end)
        end
        function Took(step, seconds) return math.abs(times[step] - times[step - 1] - seconds - 0.008) < 0.01 end
        Spin(12, 5))");
    RunFor(5);
    // Three rounds of 12 and 5 more make 41 steps. The last 12 slow down, from a gap of 0.05 at
    // step 29 to 0.3 at step 41. Took accepts from 0.002 less to 0.018 more than the gap it is
    // given.
    EXPECT_EQ(Notes(), "End 41 5");
    ExpectTrue({"slots[12] == 12 and slots[13] == 1",
                "Took(29, 0.05) and Took(30, 0.1) and Took(41, 0.3)"});

    RunLua("Spin(12, 7)");
    RunFrames(10);
    // This replaces the running spin, whose end is never noted. A single slot needs one step,
    // whatever slot is asked for.
    RunLua("Spin(1, 9)");
    RunFor(0.2);
    EXPECT_EQ(Notes(), "End 1 1");

    // Reset finishes a running spin at once on its slot, and the second call does not repeat the
    // end callback.
    RunLua("Spin(12, 7) dial:Reset() dial:Reset()");
    RunFor(0.2);
    EXPECT_EQ(Notes(), "End 1 7");
    ExpectErrors({{"Spin(12, 13)", "SetInitData"}});
}

} // namespace

} // namespace tarnwick
