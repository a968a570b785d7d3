/*
 * Lets scripts set up, play and listen to tweens. Tween carries the timing, the playing and the
 * handlers, each kind adds its own two ends through BindValueTween, and TweenGroup plays the
 * tweens that share its number. Tween is registered ahead of the kinds, which name it as their
 * base.
 */
#include "binding/widgets/bindings.h"
#include "binding/widgets/conversions.h"
#include "engine/scene/scene_object.h"
#include "widgets/tweens/tween_group.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

// Registers one kind of tween with its two ends and returns the class binder, so that the caller
// can add its Doc. The value type is read off T::from, so a new kind needs a `to` that accepts the
// same type. Both getters return copies: changing a part of the value in a script does not reach
// the tween until the whole is assigned back.
template <class T>
ClassBinder<T> BindValueTween(Binder& binder, const char* name) {
    using Type = decltype(T::from);
    return binder.Class<T, Tween>(name)
        .Property(
            "from", [](T& tween) { return tween.from; },
            [](T& tween, Type value) { tween.from = value; })
        .Property(
            "to", [](T& tween) { return tween.to; },
            [](T& tween, Type value) { tween.to = value; });
}

} // namespace

void BindTweens(Binder& binder) {
    binder.Enum<TweenStyle>("TweenStyle",
                            "Whether a tween plays once, loops or goes back and forth.");
    binder.Enum<Easing>("Easing", "How a tween moves between its ends.");

    using OnFinished = HandlerAccess<Tween, &Tween::onFinished>;
    // Replay without an argument runs forward, as value_or(true) fills it in. It differs from Play
    // on a tween that stands at its end: Play forward merely finishes there, while Replay runs the
    // whole way again. AddOnFinished keeps the calls that are there, and SetOnFinished replaces
    // them.
    binder.Class<Tween, Component>("Tween")
        .Doc("Moves one value from `from` to `to` over time; its kinds say which value.")
        .Field<&Tween::duration>("duration", "in seconds")
        .Field<&Tween::delay>("delay", "in seconds, before it starts")
        .Field<&Tween::style>("style")
        .Field<&Tween::easing>("easing")
        .Field<&Tween::ignoreTimeScale>("ignoreTimeScale", "whether it runs in real time")
        .Field<&Tween::group>("group", "a `TweenGroup` plays the tweens of its number")
        .Method<&Tween::Play>("Play", "goes on from where it is, after the delay, forward or back; "
                                      "one that is at that end already only finishes")
        .Method<&Tween::PlayForward>("PlayForward")
        .Method<&Tween::PlayReverse>("PlayReverse")
        .Method<&Tween::ResetToBeginning>("ResetToBeginning",
                                          "shows the first value at once, and faces forward; it "
                                          "neither starts nor stops the tween")
        .Method(
            "Replay",
            [](Tween& tween, std::optional<bool> forward) { tween.Replay(forward.value_or(true)); },
            "plays the whole way, from the beginning or, with false, backward from the end")
        .Method<&OnFinished::Add>("AddOnFinished", "adds a call at its end")
        .Method<&OnFinished::Set>("SetOnFinished", "the only call at its end");
    BindValueTween<TweenPosition>(binder, "TweenPosition").Doc("Moves a node.");
    BindValueTween<TweenRotation>(binder, "TweenRotation").Doc("Turns a node.");
    BindValueTween<TweenScale>(binder, "TweenScale").Doc("Scales a node.");
    BindValueTween<TweenAlpha>(binder, "TweenAlpha").Doc("Fades an element.");

    // A tween that loops has no end and does not hold the call back: with one tween that plays
    // once for 1 second and another that loops, both without delay, the call comes after 1 second.
    binder.Class<TweenGroup, Component>("TweenGroup")
        .Doc("Plays the tweens of one group on a target together.")
        .Field<&TweenGroup::target>("target", "its own object when nil")
        .Field<&TweenGroup::group>("group", "the number of the tweens that it plays")
        .Field<&TweenGroup::restarts>("restarts",
                                      "play the whole way each time, wherever the tweens stand")
        .Method<&TweenGroup::Play>(
            "Play", "the tweens of its group on and below its target, forward or back")
        .Method<&HandlerAccess<TweenGroup, &TweenGroup::onFinished>::Set>(
            "SetOnFinished", "the only call once all those that have an end have reached it");
}

} // namespace tarnwick
