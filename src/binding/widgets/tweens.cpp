#include "binding/widgets/bindings.h"
#include "binding/widgets/conversions.h"
#include "engine/scene/scene_object.h"
#include "widgets/tweens/tween_group.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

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
    binder.Class<Tween, Component>("Tween")
        .Doc("Moves one value from `from` to `to` over time; its kinds say which value.")
        .Field<&Tween::duration>("duration")
        .Field<&Tween::delay>("delay")
        .Field<&Tween::style>("style")
        .Field<&Tween::easing>("easing")
        .Field<&Tween::ignoreTimeScale>("ignoreTimeScale")
        .Field<&Tween::group>("group")
        .Method<&Tween::Play>("Play")
        .Method<&Tween::PlayForward>("PlayForward")
        .Method<&Tween::PlayReverse>("PlayReverse")
        .Method<&Tween::ResetToBeginning>("ResetToBeginning")
        .Method("Replay", [](Tween& tween,
                             std::optional<bool> forward) { tween.Replay(forward.value_or(true)); })
        .Method<&OnFinished::Add>("AddOnFinished")
        .Method<&OnFinished::Set>("SetOnFinished");
    BindValueTween<TweenPosition>(binder, "TweenPosition").Doc("Moves a node.");
    BindValueTween<TweenRotation>(binder, "TweenRotation").Doc("Turns a node.");
    BindValueTween<TweenScale>(binder, "TweenScale").Doc("Scales a node.");
    BindValueTween<TweenAlpha>(binder, "TweenAlpha").Doc("Fades an element.");

    binder.Class<TweenGroup, Component>("TweenGroup")
        .Doc("Plays the tweens of one group on a target together.")
        .Field<&TweenGroup::target>("target")
        .Field<&TweenGroup::group>("group")
        .Field<&TweenGroup::restarts>("restarts")
        .Method<&TweenGroup::Play>("Play")
        .Method<&HandlerAccess<TweenGroup, &TweenGroup::onFinished>::Set>("SetOnFinished");
}

} // namespace tarnwick
