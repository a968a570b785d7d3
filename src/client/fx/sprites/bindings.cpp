/*
 * Registers the sprite animation types with the binder, which makes them usable from scripts under
 * the names given as strings. `BaseAnimation` comes first and `SimpleAnimation` names it as its
 * base; both get the clock's two `Play` overloads from one helper. The manager is bound as a
 * single instance, with just the calls for making, adding and removing animations and for
 * unloading a sheet. Its `Update`, `Clear` and `GetAnimationCache` are not bound.
 */
#include "client/fx/sprites/bindings.h"

#include "binding/binder/binder.h"
#include "client/fx/sprites/animation_manager.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

/// A class that adds overloads of `Play` has to name these again, and then describes them all.
template <class T>
ClassBinder<T> WithClockPlays(ClassBinder<T> bound, const char* doc = nullptr) {
    // A lambda picks the overload by its arguments, since the address of an overloaded `Play`
    // would be ambiguous. The call goes through `T`, so a class that declares its own `Play` has
    // to keep the inherited ones visible.
    return bound.Method("Play", [](T& animation) { animation.Play(); })
        .Method(
            "Play",
            [](T& animation, float space, int totalFrame, int playCount, int frame, int callFrame) {
                // Five numbers, in the order of `AnimationEntity::Start`, which tells this
                // overload from the resuming one without arguments.
                animation.Play(space, totalFrame, playCount, frame, callFrame);
            },
            doc);
}

} // namespace

void BindSprites(Binder& binder) {
    // The numbers of these two enums are part of the sheets' data: walking (2) and facing down (5)
    // looks up the animation "2_5". Moving an enumerator would therefore show other animations.
    binder.Enum<ActionType>(
        "ActionType",
        "What a sprite-sheet figure does, the first number of its animations' names.");
    binder.Enum<DirectionType>("DirectionType", "The eight directions a sprite-sheet figure faces, "
                                                "the second number of its animations' names.");
    binder.Enum<FrameType>("FrameType", "Where a sprite-sheet animation starts.");

    WithClockPlays(binder.Class<BaseAnimation>("BaseAnimation")
                       .Doc("The frame clock of a sprite-sheet animation, shared by its kinds."),
                   "seconds a frame, the number of frames, how many times, the frame to start on "
                   "(from 1), and the frame that calls `PlayToFrame` in each loop; with none, goes "
                   "on from where it stopped")
        .Constructor<AnimationPlayCompleteCallBack, AnimationPlayToFrameCallBack>()
        .Method(
            "Stop",
            [](BaseAnimation& animation, std::optional<int> frame) {
                // Frames count from 1, so the 0 that stands for a missing argument fails the range
                // check in `AnimationEntity::Stop`, and the current frame stays.
                animation.Stop(frame.value_or(0));
            },
            "stops, and shows the frame given, if there is one")
        .Method<&BaseAnimation::Update>("Update",
                                        "moves the clock on by that many seconds; once it is "
                                        "complete, every call calls `PlayComplete` again")
        .Method<&BaseAnimation::Dispose>("Dispose")
        .Property<&BaseAnimation::CurrentFrame, &BaseAnimation::SetCurrentFrame>("CurrentFrame",
                                                                                 "counted from 1")
        .Field<&BaseAnimation::isPlay>("isPlay")
        .Field<&BaseAnimation::state>("state",
                                      "whether it is alive; the manager pools one that is not");

    // No text is passed for the clock's overloads, because the description at the sheet's `Play`
    // below covers them. The callbacks are writable fields on this class, whereas a script hands
    // them to the constructor of `BaseAnimation`.
    WithClockPlays(
        binder.Class<SimpleAnimation, BaseAnimation>("SimpleAnimation")
            .Doc("A sprite-sheet animation of one figure, with its object and callbacks."))
        .Method(
            "Play",
            [](SimpleAnimation& animation, std::string id, ActionType action, int direction,
               bool flipX, int playCount, FrameType frameType, int callFrame) {
                // The direction is a plain number here as in the C++ call, so a script can pass
                // one that it has worked out.
                animation.Play(std::move(id), action, direction, flipX, playCount, frameType,
                               callFrame);
            },
            "the sheet, the action, the direction, whether mirrored, how many times, the first "
            "frame, and the frame that calls `PlayToFrame` in each loop; without the sheet, the "
            "one it has; and as `BaseAnimation` plays, in its clock alone")
        .Method("Play",
                [](SimpleAnimation& animation, ActionType action, int direction, bool flipX,
                   int playCount, FrameType frameType, int callFrame) {
                    // The same call without the leading sheet name, for a change of action or
                    // direction on the sheet already in use.
                    animation.Play(action, direction, flipX, playCount, frameType, callFrame);
                })
        .Property<&SimpleAnimation::ATransform, &SimpleAnimation::SetATransform>(
            "ATransform", "the object that shows it; nil once that is destroyed")
        .WriteOnlyProperty<&SimpleAnimation::SetLayerName>("LayerName",
                                                           "the layer of its object, by name")
        .Field<&SimpleAnimation::playComplete>("PlayComplete")
        .Field<&SimpleAnimation::playToFrame>("PlayToFrame");

    // The order for a script is `Create`, `Play`, `Add` and at last `Remove`. It should drop its
    // own reference then, as the pool may give the same object to the next `Create`.
    binder.Class<AnimationManager>("AnimationManager")
        .Doc("Makes, plays and pools the sprite-sheet animations of figures on the map and in "
             "battle.")
        .Instance()
        .Method<&AnimationManager::Create>("Create",
                                           "true for the engine's material for sprites, false for "
                                           "the game's own; play it, then add it")
        .Method<&AnimationManager::Add>(
            "Add", "loads its sheet if need be, and it starts when that has come")
        .Method<&AnimationManager::Remove>(
            "Remove",
            "hides it now; the next frame pools it, and from then on it is someone else's")
        .Method<&AnimationManager::RemoveAnimation>("RemoveAnimation",
                                                    "unloads the sheet of that name");
}

} // namespace tarnwick
