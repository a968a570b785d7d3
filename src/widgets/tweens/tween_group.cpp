/*
 * Starts the tweens of one group number in an object's tree, then watches each frame until those
 * that end have stopped.
 */
#include "widgets/tweens/tween_group.h"

#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<TweenGroup> registration;
}

void TweenGroup::Play(bool forward) {
    playing.clear();
    for (const Ref<Tween>& tween : (target ? *target : Owner()).GetComponentsInTree<Tween>()) {
        if (tween->group != group) continue;
        restarts ? tween->Replay(forward) : tween->Play(forward);
        // Looping tweens never disable themselves, so waiting for one would hold back
        // `onFinished`.
        if (tween->style == TweenStyle::Once) playing.push_back(tween);
    }
}

void TweenGroup::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("target", target);
    fields("group", group);
    fields("restarts", restarts);
}

void TweenGroup::OnLateUpdate() {
    const auto isDone = [](const Ref<Tween>& tween) { return !tween || !tween->IsEnabled(); };
    // Only the frame that removes the last tween reports; a list that was already empty stays
    // silent.
    if (std::erase_if(playing, isDone) > 0 && playing.empty()) onFinished.Invoke();
}

} // namespace tarnwick
