#pragma once

#include <functional>
#include <limits>
#include <list>
#include <map>
#include <string>

#include "base/single.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Label;
class Slider;

/// Repeating and one-shot callbacks in real time, and countdowns on the server's clock, ticked once
/// a frame.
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

    /// Shows the time left on `label` and the part gone on `progress`, and calls `finish` once
    /// `endTime` has passed, whether or not they still exist. A countdown of that id that is
    /// running stays as it is.
    void AddTimer(const std::string& id, const Ref<Slider>& progress, const Ref<Label>& label,
                  std::int64_t startTime, std::int64_t endTime, std::function<void()> finish);
    void RemoveTimer(const std::string& id) { timerInfoDic.erase(id); }

    /// Only keeps it: nothing counts it down.
    void AddTimerAcrossDay(const std::string& id, std::int64_t startTime,
                           std::function<void()> finish);

    void Update();

private:
    struct TimerInfo {
        Ref<Slider> progress;
        Ref<Label> label;
        std::int64_t startTime = 0;
        std::int64_t endTime = 0;
        std::function<void()> finish;
    };

    struct TimerEntity {
        int id;
        float delay;
        double oldTime; ///< Periods have been counted up to here.
        int maxCount;
        TimerCallBack callBack;
        bool isRemove = false;
    };

    void UpdateCountdowns();
    static void ShowTimerData(const TimerInfo& countdown, std::int64_t now);
    void UpdateTimers();

    std::map<std::string, TimerInfo> timerInfoDic;
    std::map<std::string, TimerInfo> timerAcrossDic;
    std::list<TimerEntity> timerList; ///< In order of creation. Only the tick takes any out.
    int lastId = 0;
};

} // namespace tarnwick
