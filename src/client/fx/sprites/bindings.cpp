#include "client/fx/sprites/bindings.h"

#include "binding/binder/binder.h"
#include "client/fx/sprites/animation_manager.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

/// A class that adds overloads of `Play` has to name these again.
template <class T>
ClassBinder<T> WithClockPlays(ClassBinder<T> bound) {
    return bound.Method("Play", [](T& animation) { animation.Play(); })
        .Method("Play", [](T& animation, float space, int totalFrame, int playCount, int frame,
                           int callFrame) {
            animation.Play(space, totalFrame, playCount, frame, callFrame);
        });
}

} // namespace

void BindSprites(Binder& binder) {
    binder.Enum<ActionType>(
        "ActionType",
        "What a sprite-sheet figure does, the first number of its animations' names.");
    binder.Enum<DirectionType>("DirectionType", "The eight directions a sprite-sheet figure faces, "
                                                "the second number of its animations' names.");
    binder.Enum<FrameType>("FrameType", "Where a sprite-sheet animation starts.");

    WithClockPlays(binder.Class<BaseAnimation>("BaseAnimation")
                       .Doc("The frame clock of a sprite-sheet animation, shared by its kinds."))
        .Constructor<AnimationPlayCompleteCallBack, AnimationPlayToFrameCallBack>()
        .Method("Stop", [](BaseAnimation& animation,
                           std::optional<int> frame) { animation.Stop(frame.value_or(0)); })
        .Method<&BaseAnimation::Update>("Update")
        .Method<&BaseAnimation::Dispose>("Dispose")
        .Property<&BaseAnimation::CurrentFrame, &BaseAnimation::SetCurrentFrame>("CurrentFrame")
        .Field<&BaseAnimation::isPlay>("isPlay")
        .Field<&BaseAnimation::state>("state");

    WithClockPlays(
        binder.Class<SimpleAnimation, BaseAnimation>("SimpleAnimation")
            .Doc("A sprite-sheet animation of one figure, with its object and callbacks."))
        .Method(
            "Play",
            [](SimpleAnimation& animation, std::string id, ActionType action, int direction,
               bool flipX, int playCount, FrameType frameType, int callFrame) {
                animation.Play(std::move(id), action, direction, flipX, playCount, frameType,
                               callFrame);
            },
            "the sheet, the action, the direction, whether mirrored, how many times, the first "
            "frame, and the frame that calls `PlayToFrame` in each loop")
        .Method("Play",
                [](SimpleAnimation& animation, ActionType action, int direction, bool flipX,
                   int playCount, FrameType frameType, int callFrame) {
                    animation.Play(action, direction, flipX, playCount, frameType, callFrame);
                })
        .Property<&SimpleAnimation::ATransform, &SimpleAnimation::SetATransform>("ATransform")
        .WriteOnlyProperty<&SimpleAnimation::SetLayerName>("LayerName")
        .Field<&SimpleAnimation::playComplete>("PlayComplete")
        .Field<&SimpleAnimation::playToFrame>("PlayToFrame");

    binder.Class<AnimationManager>("AnimationManager")
        .Doc("Makes, plays and pools the sprite-sheet animations of figures on the map and in "
             "battle.")
        .Instance()
        .Method<&AnimationManager::Create>("Create")
        .Method<&AnimationManager::Add>("Add")
        .Method<&AnimationManager::Remove>("Remove")
        .Method<&AnimationManager::RemoveAnimation>("RemoveAnimation");
}

} // namespace tarnwick
