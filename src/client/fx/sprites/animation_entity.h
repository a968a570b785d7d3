#pragma once

#include <cstdint>
#include <optional>

namespace tarnwick {

/// The clock of a frame animation. It moves only by the ticks that it is given, and frames count
/// from 1.
class AnimationEntity {
public:
    /// `space` is the seconds per frame. With none, or with no frames, the clock stands still.
    void Start(float space, int totalFrame, int totalPlayCount, int currentFrame, int callFrame);
    void Stop();

    /// Also shows that frame, if there is one.
    void Stop(int frame);

    /// Goes on from where it was stopped, or else from the first frame.
    void Resume();

    /// Skips frames as the time demands, and holds the last one after the last loop.
    void GetFrame(float deltaTime);

    /// True once a loop, from the call frame on, though never on the last frame.
    bool TakeCall();
    bool IsComplete() const { return currentPlayCount >= totalPlayCount; }

    void SetSpace(int seconds);

    int currentFrame = 0;

private:
    /// In seconds from frame 0 of the first loop.
    struct Time {
        double now = 0;
        double frame = 0; ///< When the shown frame began.
    };

    Time time;
    std::optional<Time> stopTime;
    float space = 0;
    int totalFrame = 0;
    int totalPlayCount = 0;
    int currentPlayCount = 0;
    int callFrame = 0;
    std::int64_t curCallFrame = 0; ///< This loop's call frame, counted through all loops.
    bool isCall = false;
};

} // namespace tarnwick
