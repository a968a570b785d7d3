#pragma once

#include <optional>

#include "base/single.h"

namespace tarnwick {

/// Gives the allocator's free pages back at the end of a frame, once work has asked for it, and at
/// most once in `minInterval` of real time. Giving back walks the whole heap, which a run of small
/// bursts must not pay for each time.
class IdleTrim : public Single<IdleTrim> {
public:
    /// Seconds of real time from one trim to the next.
    static constexpr double minInterval = 1;

    /// For work that has just let go of much of what it held. An ask that comes too soon after the
    /// last trim is kept for the end of the interval, so what a burst freed is given back after it.
    void Ask() { isAsked = true; }

    /// The frame loop calls this as its frame ends, after the deferred destruction.
    void AtFrameEnd();

    /// Whether an ask still waits for its trim.
    bool IsPending() const { return isAsked; }

    /// How often memory has been given back in this run.
    int TrimCount() const { return trimCount; }

private:
    bool isAsked = false;
    std::optional<double> lastTrim;
    int trimCount = 0;
};

} // namespace tarnwick
