/*
 * Joins a frame clock to its two callbacks: an update moves the clock, lets the subclass show the
 * frame through `FrameSprite`, and then reports the call frame and the end.
 */
#include "client/fx/sprites/base_animation.h"

namespace tarnwick {

namespace {

/// By value, since a callback may replace itself.
void Report(std::function<void(const Value&)> callBack) {
    if (callBack) callBack({});
}

} // namespace

BaseAnimation::BaseAnimation(AnimationPlayCompleteCallBack playComplete,
                             AnimationPlayToFrameCallBack playToFrame)
    : playComplete(std::move(playComplete)), playToFrame(std::move(playToFrame)) {}

void BaseAnimation::Play(float space, int totalFrame, int totalPlayCount, int currentFrame,
                         int callFrame) {
    aniEntity.Start(space, totalFrame, totalPlayCount, currentFrame, callFrame);
    isPlay = state = true;
}

void BaseAnimation::Play() {
    aniEntity.Resume();
    isPlay = state = true;
}

void BaseAnimation::Stop() {
    aniEntity.Stop();
    isPlay = false;
}

void BaseAnimation::Stop(int frame) {
    aniEntity.Stop(frame);
    isPlay = false;
}

void BaseAnimation::Update(float time) {
    aniEntity.GetFrame(time);
    // Shown before the reports, so that the callbacks find the new frame in place.
    FrameSprite();
    if (aniEntity.TakeCall()) Report(playToFrame);
    if (!aniEntity.IsComplete()) return;
    // Cleared before the report, so that a callback that plays the animation again leaves it
    // playing.
    isPlay = false;
    Report(playComplete);
}

void BaseAnimation::Dispose() {
    state = false;
    aniEntity = {};
    playComplete = nullptr;
    playToFrame = nullptr;
}

} // namespace tarnwick
