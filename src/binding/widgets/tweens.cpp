#include "binding/widgets/bindings.h"
#include "binding/widgets/conversions.h"
#include "engine/scene/scene_object.h"
#include "widgets/tweens/tween_group.h"
#include "widgets/tweens/value_tweens.h"

namespace tarnwick {

namespace {

template <class T>
void BindValueTween(Binder& binder, const char* name) {
    using Type = decltype(T::from);
    binder.Class<T, Tween>(name)
        .Property(
            "from", [](T& tween) { return tween.from; },
            [](T& tween, Type value) { tween.from = value; })
        .Property(
            "to", [](T& tween) { return tween.to; },
            [](T& tween, Type value) { tween.to = value; });
}

} // namespace

void BindTweens(Binder& binder) {
    binder.Enum<TweenStyle>("TweenStyle");
    binder.Enum<Easing>("Easing");

    using OnFinished = HandlerAccess<Tween, &Tween::onFinished>;
    binder.Class<Tween, Component>("Tween")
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
    BindValueTween<TweenPosition>(binder, "TweenPosition");
    BindValueTween<TweenRotation>(binder, "TweenRotation");
    BindValueTween<TweenScale>(binder, "TweenScale");
    BindValueTween<TweenAlpha>(binder, "TweenAlpha");

    binder.Class<TweenGroup, Component>("TweenGroup")
        .Field<&TweenGroup::target>("target")
        .Field<&TweenGroup::group>("group")
        .Field<&TweenGroup::restarts>("restarts")
        .Method<&TweenGroup::Play>("Play")
        .Method<&HandlerAccess<TweenGroup, &TweenGroup::onFinished>::Set>("SetOnFinished");
}

} // namespace tarnwick
