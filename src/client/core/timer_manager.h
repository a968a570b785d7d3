#pragma once

#include <functional>
#include <limits>
#include <list>

#include "base/single.h"

namespace tarnwick {

/// Repeating and one-shot callbacks in real time, ticked once a frame.
class TimerManager : public Single<TimerManager> {
public:
    /// Receives the number of whole periods since the last call: more than 1 after a long frame.
    using TimerCallBack = std::function<void(int periods)>;

    static constexpr int forever = std::numeric_limits<int>::max();

    /// Gives the timer's id, which is above 0. An immediate call does not count against `maxCount`.
    /// Throws for a delay that is not above zero.
    int Add(TimerCallBack callBack, float delay, int maxCount, bool immediate);

    /// Adds the timer unless `id` already names one. The immediate call is made either way.
    void Add(int& id, TimerCallBack callBack, float delay, int maxCount, bool immediate);

    /// Sets `id` to -1.
    void Remove(int& id);
    void Remove(const int& id);

    void Update();

private:
    struct TimerEntity {
        int id;
        float delay;
        double oldTime; ///< Periods have been counted up to here.
        int maxCount;
        TimerCallBack callBack;
        bool isRemove = false;
    };

    void UpdateTimers();

    std::list<TimerEntity> timerList; ///< In order of creation. Only the tick takes any out.
    int lastId = 0;
};

} // namespace tarnwick
