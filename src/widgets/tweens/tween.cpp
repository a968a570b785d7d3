/*
 * Moves a progress between 0 and 1 on each update and hands its eased value to the subclass
 * through `Apply`. `Play` keeps the progress and only turns the direction, while `Rewind` puts it
 * at the starting end and shows it. The update then spends the delay, moves the progress and
 * bounds it by the style.
 */
#include "widgets/tweens/tween.h"

#include "base/clock.h"
#include "engine/object/fields.h"

namespace tarnwick {

namespace {

const Registration<Tween> registration;

/// Exact at 0 and at 1.
float Ease(Easing easing, float t) {
    constexpr float swing = 1.7f;
    const float left = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        case Easing::InOut: return t * t * (3 - 2 * t);
        // The curve goes past 1 before it settles: t = 0.8 gives 1 - 0.04 * (0.2 - 1.36), about
        // 1.046.
        case Easing::Overshoot: return 1 - left * left * (left - swing * t);
    }
    return t;
}

} // namespace

void Tween::Play(bool forward) {
    isForward = forward;
    // A running tween keeps the delay it has waited, so turning it round midway does not pause it
    // again.
    if (!IsEnabled()) waited = 0;
    SetEnabled(true);
}

void Tween::Replay(bool forward) {
    Rewind(forward);
    SetEnabled(true);
}

void Tween::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("duration", duration);
    fields("delay", delay);
    fields("style", style);
    fields("easing", easing);
    fields("ignoreTimeScale", ignoreTimeScale);
    fields("group", group);
}

void Tween::OnUpdate() {
    const Clock& clock = Clock::Instance();
    const float elapsed = ignoreTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    // A frame that ends the delay spends its rest on movement: with delay 0.5, waited 0.4 and
    // elapsed 0.3, the pause is 0.1 and 0.2 is left.
    const float pause = Clamp(delay - waited, 0.0f, elapsed);
    waited += pause;
    if (pause == elapsed && waited < delay) return Show();

    const float step = duration > 0 ? (elapsed - pause) / duration : 1;
    progress += isForward ? step : -step;
    if (style == TweenStyle::Loop) {
        // 1.25 wraps to 0.25, and when playing backward -0.25 wraps to 0.75.
        progress -= std::floor(progress);
    } else if (style == TweenStyle::PingPong && (progress < 0 || progress > 1)) {
        progress = progress < 0 ? -progress : 2 - progress;
        isForward = !isForward;
    }
    progress = Clamp01(progress);
    Show();

    // The exact comparison holds because the clamp yields precisely 0 or 1 at the ends.
    if (style != TweenStyle::Once || progress != (isForward ? 1 : 0)) return;
    // Disabling comes first, so a handler that plays the tween again leaves it enabled.
    SetEnabled(false);
    onFinished.Invoke();
}

void Tween::Rewind(bool forward) {
    isForward = forward;
    progress = forward ? 0 : 1;
    waited = 0;
    Show();
}

void Tween::Show() {
    Apply(Ease(easing, progress));
}

} // namespace tarnwick
