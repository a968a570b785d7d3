/*
 * Turns elapsed seconds into a frame number and a loop count, both worked out from the total time,
 * so that a long tick skips frames without drift. `GetFrame` has to run before `TakeCall`, which
 * reads the frame and call target it sets.
 */
#include "client/fx/sprites/animation_entity.h"

#include <utility>

#include "base/maths.h"

namespace tarnwick {

void AnimationEntity::Start(float seconds, int frames, int playCount, int startFrame,
                            int frameToCall) {
    *this = {};
    space = seconds;
    totalFrame = frames;
    totalPlayCount = playCount;
    currentFrame = startFrame;
    callFrame = frameToCall;
    time.now = static_cast<double>(startFrame) * space;
}

void AnimationEntity::Stop() {
    stopTime = time;
}

void AnimationEntity::Stop(int frame) {
    Stop();
    if (frame >= 1 && frame <= totalFrame) currentFrame = frame;
}

void AnimationEntity::Resume() {
    // The saved time is used up here; a second resume without a stop starts at frame 1.
    time = std::exchange(stopTime, std::nullopt).value_or(Time{.now = space});
}

void AnimationEntity::GetFrame(float deltaTime) {
    time.now += deltaTime;
    if (time.now - time.frame < space || space <= 0 || totalFrame <= 0) return;

    const int frames = TruncateToInt(time.now / space);
    time.frame = static_cast<double>(frames) * space;
    currentPlayCount = frames / totalFrame;
    // With 4 frames of 0.5 seconds, 2.0 seconds gives 4 and shows frame 4, while 2.5 gives 5 and
    // shows frame 1.
    currentFrame = frames % totalFrame == 0 ? totalFrame : frames % totalFrame;

    const std::int64_t target = std::int64_t{currentPlayCount} * totalFrame + callFrame;
    if (target == curCallFrame) return;
    if (IsComplete()) {
        currentFrame = totalFrame;
    } else {
        curCallFrame = target;
        isCall = false;
    }
}

bool AnimationEntity::TakeCall() {
    if (callFrame < 1 || isCall || currentFrame == totalFrame) return false;
    // Comparing with `>=` still catches a call frame that was skipped: a jump from 1 to 3 fires a
    // call set for 2.
    isCall = std::int64_t{currentPlayCount} * totalFrame + currentFrame >= curCallFrame;
    return isCall;
}

void AnimationEntity::SetSpace(int seconds) {
    time.now -= space - seconds;
    space = seconds;
}

} // namespace tarnwick
