#include "client/core/timer_manager.h"

#include "base/clock.h"
#include "base/error.h"
#include "base/maths.h"

namespace tarnwick {

int TimerManager::Add(TimerCallBack callBack, float delay, int maxCount, bool immediate) {
    if (!(delay > 0)) throw Error("a timer's delay must be above zero, not {}", delay);
    TimerEntity timer{++lastId, delay, Clock::Instance().RealTime(), maxCount, std::move(callBack)};
    if (immediate) timer.callBack(1);
    return timerList.emplace_back(std::move(timer)).id;
}

void TimerManager::Add(int& id, TimerCallBack callBack, float delay, int maxCount, bool immediate) {
    if (id <= 0) {
        id = Add(std::move(callBack), delay, maxCount, immediate);
    } else if (immediate) {
        callBack(1);
    }
}

void TimerManager::Remove(int& id) {
    Remove(static_cast<const int&>(id));
    id = -1;
}

void TimerManager::Remove(const int& id) {
    const auto timer = std::ranges::find(timerList, id, &TimerEntity::id);
    if (timer != timerList.end()) timer->isRemove = true;
}

void TimerManager::Update() {
    UpdateTimers();
}

void TimerManager::UpdateTimers() {
    const double now = Clock::Instance().RealTime();
    for (auto timer = timerList.begin(); timer != timerList.end();) {
        const int periods = TruncateToInt((now - timer->oldTime) / timer->delay);
        if (periods > 0 && !timer->isRemove) {
            // Counted before the call, so that one which throws is not made again.
            timer->isRemove = timer->maxCount <= periods;
            timer->maxCount -= std::min(periods, timer->maxCount);
            timer->oldTime += periods * static_cast<double>(timer->delay);
            timer->callBack(periods);
        }
        timer = timer->isRemove ? timerList.erase(timer) : std::next(timer);
    }
}

} // namespace tarnwick
