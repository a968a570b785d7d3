#pragma once

#include <vector>

#include "widgets/tweens/tween.h"

namespace tarnwick {

/// Plays the tweens of one group number on and below an object together.
class TweenGroup final : public Component {
public:
    void Play(bool forward);

    void Declare(Fields& fields) override;

    Ref<SceneObject> target; ///< Its own object when empty.
    int group = 0;
    bool restarts = false;  ///< Play the whole way each time, wherever the tweens stand.
    HandlerList onFinished; ///< Once all those that have an end have reached it.

private:
    void OnLateUpdate() override;

    std::vector<Ref<Tween>> playing;
};

} // namespace tarnwick
