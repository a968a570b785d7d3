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
    binder.Class<MultiplyBloodBar, Component>("MultiplyBloodBar")
        .Doc("A hit-point bar of several layers, each a full bar of its own colour.")
        .Method<&MultiplyBloodBar::InitBlood>("InitBlood")
        .Method<&MultiplyBloodBar::ChangeBlood>("ChangeBlood")
        .Field<&MultiplyBloodBar::nowBar>("nowBar")
        .Field<&MultiplyBloodBar::middleBar>("middleBar")
        .Field<&MultiplyBloodBar::nextBar>("nextBar")
        .Field<&MultiplyBloodBar::countText>("countText")
        .Field<&MultiplyBloodBar::colors>("colors");

    binder.Class<DialEffect, Component>("DialEffect")
        .Doc("A prize wheel that spins up, runs and slows to a chosen slot.")
        .Function<&DialEffect::GetDialEffect>("GetDialEffect")
        .Method<&DialEffect::Reset>("Reset")
        .Method<&DialEffect::SetDialAngle>("SetDialAngle")
        .Field<&DialEffect::TestAngle>("TestAngle")
        .Field<&DialEffect::beforeTimeRotateCircle>("beforeTimeRotateCircle")
        .Field<&DialEffect::minSpeed>("minSpeed")
        .Field<&DialEffect::maxSpeed>("maxSpeed")
        .Field<&DialEffect::cutSpeedAngle>("cutSpeedAngle");

    binder.Class<DialNewEffect, Component>("DialNewEffect")
        .Doc("A prize wheel that steps from slot to slot, slowing down, to a chosen one.")
        .Function<&DialNewEffect::GetDialEffect>("GetDialEffect")
        .Method<&DialNewEffect::SetInitData>("SetInitData",
                                             "the number of slots, the slot to stop on (from 1), a "
                                             "call for each slot passed, and one at the end")
        .Method<&DialNewEffect::Reset>("Reset")
        .Field<&DialNewEffect::turnCount>("turnCount")
        .Field<&DialNewEffect::endIndex>("endIndex")
        .Field<&DialNewEffect::defaultCircle>("defaultCircle")
        .Field<&DialNewEffect::minSpeed>("minSpeed")
        .Field<&DialNewEffect::maxSpeed>("maxSpeed");
}

} // namespace tarnwick
