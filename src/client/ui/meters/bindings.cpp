/*
 * Gives the scripts three meters: a hit-point bar of several layers and two prize wheels. One
 * function hands each class to the binder under the name the scripts use, with `Component` as its
 * base. The fields are bound straight to the members, so what a script writes takes effect when
 * the meter next reads that member, without a call.
 */
#include "client/ui/meters/bindings.h"

#include "binding/binder/binder.h"
#include "client/ui/meters/dial_effect.h"
#include "client/ui/meters/dial_new_effect.h"
#include "client/ui/meters/multiply_blood_bar.h"
#include "engine/scene/scene_object.h"
#include "widgets/sprites/sprite_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

void BindMeters(Binder& binder) {
    // `InitBlood` comes first: it finds the four parts and fills `colors` with the standard ones,
    // so a script sets its own colours after that call. They show from the next change of bar.
    binder.Class<MultiplyBloodBar, Component>("MultiplyBloodBar")
        .Doc("A hit-point bar of several layers, each a full bar of its own colour.")
        .Method<&MultiplyBloodBar::InitBlood>("InitBlood",
                                              "the number of full bars and the hit points")
        .Method<&MultiplyBloodBar::ChangeBlood>(
            "ChangeBlood",
            "negative for damage; a hit of at most one bar shows at once, and leaves a trail")
        .Field<&MultiplyBloodBar::nowBar>("nowBar")
        .Field<&MultiplyBloodBar::middleBar>("middleBar", "the trail")
        .Field<&MultiplyBloodBar::nextBar>("nextBar", "behind the current one")
        .Field<&MultiplyBloodBar::countText>("countText")
        .Field<&MultiplyBloodBar::colors>("colors", "of the bars, in turn");

    // The full turns are read when `SetDialAngle` is called, so a script sets them before it. With
    // the default 3 turns, an angle of 90 adds 3 * 360 + 90 = 1170 degrees.
    binder.Class<DialEffect, Component>("DialEffect")
        .Doc("A prize wheel that spins up, runs and slows to a chosen slot.")
        .Function<&DialEffect::GetDialEffect>("GetDialEffect",
                                              "the object's wheel, added if it has none")
        .Method<&DialEffect::Reset>("Reset",
                                    "back to angle 0, with no call; a wheel has no speed before "
                                    "its first reset, and what is left of a spin goes on after one")
        .Method<&DialEffect::SetDialAngle>(
            "SetDialAngle",
            "adds the full turns and that many degrees to what is left, and calls when it stops")
        .Field<&DialEffect::TestAngle>("TestAngle", "free for the scripts")
        .Field<&DialEffect::beforeTimeRotateCircle>("beforeTimeRotateCircle",
                                                    "the full turns before it slows")
        .Field<&DialEffect::minSpeed>("minSpeed", "in degrees a second")
        .Field<&DialEffect::maxSpeed>("maxSpeed", "in degrees a second")
        .Field<&DialEffect::cutSpeedAngle>("cutSpeedAngle", "it slows down over this many degrees");

    // The two speeds are seconds per step, so the slow one is the larger number. `SetInitData`
    // overwrites `turnCount` and `endIndex`, and reads `defaultCircle` for the run it starts.
    binder.Class<DialNewEffect, Component>("DialNewEffect")
        .Doc("A prize wheel that steps from slot to slot, slowing down, to a chosen one.")
        .Function<&DialNewEffect::GetDialEffect>("GetDialEffect",
                                                 "the object's wheel, added if it has none")
        .Method<&DialNewEffect::SetInitData>("SetInitData",
                                             "the number of slots, the slot to stop on (from 1), a "
                                             "call for each slot passed, and one at the end")
        .Method<&DialNewEffect::Reset>(
            "Reset",
            "skips to the end: reports the last slot, and then the end if that is still due")
        .Field<&DialNewEffect::turnCount>("turnCount")
        .Field<&DialNewEffect::endIndex>("endIndex")
        .Field<&DialNewEffect::defaultCircle>("defaultCircle", "the full rounds")
        .Field<&DialNewEffect::minSpeed>("minSpeed", "the slowest step, in seconds")
        .Field<&DialNewEffect::maxSpeed>("maxSpeed", "the fastest step, in seconds");
}

} // namespace tarnwick
