#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "base/single.h"

namespace tarnwick {

/// The only source of time. All times are in seconds and count from the start of the run.
///
/// A worker thread that was handed the instance may call `RealTime` and `WallTime`.
class Clock : public Single<Clock> {
public:
    using WallTimePoint = std::chrono::system_clock::time_point;

    /// A longer frame counts as this long in game time, so that nothing leaps after a stall.
    static constexpr float maxDeltaTime = 1.0f / 3;

    /// Moves on within a frame, and ignores the time scale.
    double RealTime() const;
    WallTimePoint WallTime() const;

    /// The sum of all `DeltaTime`s so far.
    double GameTime() const { return gameTime; }
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    std::int64_t FrameCount() const { return frameCount; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);

    void BeginFrame();

    /// Stops the clock at real time 0 and the given date. From then on only `Advance` moves it.
    void Freeze(WallTimePoint date);
    void Advance(double seconds);

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::atomic<bool> isFrozen = false;
    std::atomic<double> frozenTime = 0;
    std::atomic<WallTimePoint> frozenDate;

    double frameStart = 0;
    double gameTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
};

} // namespace tarnwick
