#pragma once

#include "engine/scene/component.h"
#include "widgets/core/handler_list.h"

namespace tarnwick {

enum class TweenStyle { Once, Loop, PingPong };

/// `Overshoot` passes the end and comes back to it.
enum class Easing { Linear, In, Out, InOut, Overshoot };

/// Moves a value between two ends. It plays while it is enabled, so one that is enabled in a
/// template plays when its object appears; at its end it disables itself.
class Tween : public Component {
public:
    /// Goes on from where it is, after the delay. One that is at that end already only finishes.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }

    /// Shows the first value at once, and faces forward. It neither starts nor stops the tween.
    void ResetToBeginning() { Rewind(true); }

    /// Plays the whole way, from the beginning or backward from the end.
    void Replay(bool forward = true);

    void Declare(Fields& fields) override;

    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Easing easing = Easing::Linear;
    bool ignoreTimeScale = true;
    int group = 0; ///< A `TweenGroup` plays the tweens of its number.
    HandlerList onFinished;

protected:
    /// Shows the value `fraction` of the way along.
    virtual void Apply(float fraction) = 0;

    void OnUpdate() override;

private:
    void Rewind(bool forward);
    void Show();

    float progress = 0;
    float waited = 0;
    bool isForward = true;
};

} // namespace tarnwick
