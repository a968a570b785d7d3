/*
 * Folds the asks of many frames into one trim; the first of a run never waits.
 */
#include "engine/loop/idle_trim.h"

#include "base/clock.h"
#include "base/memory.h"

namespace tarnwick {

void IdleTrim::AtFrameEnd() {
    if (!isAsked) return;
    const double now = Clock::Instance().RealTime();
    // After a trim at 10.0 s, an ask at 10.4 s stays set until the first frame at 11.0 s or later.
    if (lastTrim && now - *lastTrim < minInterval) return;
    GiveBackFreeMemory();
    isAsked = false;
    lastTrim = now;
    ++trimCount;
}

} // namespace tarnwick
