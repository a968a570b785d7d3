/*
 * Gives the time either from the system's clocks or, once frozen, from a stored time that moves
 * only by hand, and derives each frame's deltas from it.
 */
#include "base/clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/error.h"

namespace tarnwick {

using Duration = std::chrono::duration<double>;

double Clock::RealTime() const {
    if (isFrozen) return frozenTime;
    return Duration(std::chrono::steady_clock::now() - start).count();
}

Clock::WallTimePoint Clock::WallTime() const {
    if (!isFrozen) return std::chrono::system_clock::now();
    return frozenDate.load() + round<WallTimePoint::duration>(Duration(frozenTime.load()));
}

void Clock::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) throw Error("{} is not a time scale", scale);
    timeScale = scale;
}

// With a scale of 1, a frame of 2 s gives an unscaled delta of 2 but adds only 1/3 to game time.
void Clock::BeginFrame() {
    const double now = RealTime();
    unscaledDeltaTime = static_cast<float>(now - std::exchange(frameStart, now));
    deltaTime = std::min(unscaledDeltaTime, maxDeltaTime) * timeScale;
    gameTime += deltaTime;
    ++frameCount;
}

void Clock::Freeze(WallTimePoint date) {
    frozenDate = date;
    frozenTime = frameStart = 0;
    // Set last, so that a worker that sees the clock frozen finds the date and time in place.
    isFrozen = true;
}

void Clock::Advance(double seconds) {
    frozenTime += seconds;
}

} // namespace tarnwick
