#pragma once

#include <functional>

#include "binding/runtime/value.h"
#include "client/fx/sprites/animation_entity.h"

namespace tarnwick {

using AnimationPlayCompleteCallBack = std::function<void(const Value& data)>;
using AnimationPlayToFrameCallBack = std::function<void(const Value& data)>;

/// A frame clock with callbacks, which get nil. It shows nothing itself.
class BaseAnimation {
public:
    explicit BaseAnimation(AnimationPlayCompleteCallBack playComplete = {},
                           AnimationPlayToFrameCallBack playToFrame = {});
    virtual ~BaseAnimation() = default;

    /// See `AnimationEntity::Start`.
    void Play(float space, int totalFrame, int totalPlayCount, int currentFrame, int callFrame);

    /// Resumes.
    void Play();
    void Stop();
    void Stop(int frame);

    /// Whether it plays or not. Once it is complete, every call reports so.
    virtual void Update(float time);
    virtual void Dispose();

    int CurrentFrame() const { return aniEntity.currentFrame; }
    void SetCurrentFrame(int frame) { aniEntity.currentFrame = frame; }

    bool isPlay = false;
    bool state = false; ///< It is alive. The manager pools one that is not.
    AnimationPlayCompleteCallBack playComplete;
    AnimationPlayToFrameCallBack playToFrame;

protected:
    virtual void FrameSprite() {}

private:
    AnimationEntity aniEntity;
};

} // namespace tarnwick
