/*
 * Runs two kinds of timers from `Update`: countdowns first, against the server's time, then
 * periodic callbacks, against the real-time clock. Callbacks may add or remove timers while the
 * tick is walking over them. Removing a periodic timer therefore only marks it, and countdowns are
 * looked up again by id before each use.
 */
#include "client/core/timer_manager.h"

#include "base/clock.h"
#include "base/error.h"
#include "base/maths.h"
#include "client/core/database_manager.h"
#include "client/core/text/duration_text.h"
#include "widgets/controls/slider.h"
#include "widgets/text/label.h"

namespace tarnwick {

int TimerManager::Add(TimerCallBack callBack, float delay, int maxCount, bool immediate) {
    // Written as a negation so that NaN is refused too. `UpdateTimers` divides by the delay.
    if (!(delay > 0)) throw Error("a timer's delay must be above zero, not {}", delay);
    TimerEntity timer{++lastId, delay, Clock::Instance().RealTime(), maxCount, std::move(callBack)};
    // Called before the timer joins the list, so a callback that throws here leaves no timer
    // behind.
    if (immediate) timer.callBack(1);
    return timerList.emplace_back(std::move(timer)).id;
}

void TimerManager::Add(int& id, TimerCallBack callBack, float delay, int maxCount, bool immediate) {
    // Only the sign of `id` is tested. It stays positive after the timer has run out, until the
    // caller resets it or calls `Remove`.
    if (id <= 0) {
        id = Add(std::move(callBack), delay, maxCount, immediate);
    } else if (immediate) {
        callBack(1);
    }
}

void TimerManager::Remove(int& id) {
    // The cast picks the overload for a constant id; without it this function would call itself
    // without end.
    Remove(static_cast<const int&>(id));
    id = -1;
}

void TimerManager::Remove(const int& id) {
    const auto timer = std::ranges::find(timerList, id, &TimerEntity::id);
    // The timer may be the one whose callback is running, and erasing it would destroy that
    // callback in mid-call. An unknown id does nothing.
    if (timer != timerList.end()) timer->isRemove = true;
}

void TimerManager::AddTimer(const std::string& id, const Ref<Slider>& progress,
                            const Ref<Label>& label, std::int64_t startTime, std::int64_t endTime,
                            std::function<void()> finish) {
    timerInfoDic.try_emplace(id, progress, label, startTime, endTime, std::move(finish));
}

void TimerManager::AddTimerAcrossDay(const std::string& id, std::int64_t startTime,
                                     std::function<void()> finish) {
    timerAcrossDic.try_emplace(id, TimerInfo{.startTime = startTime, .finish = std::move(finish)});
}

void TimerManager::Update() {
    UpdateCountdowns();
    UpdateTimers();
}

void TimerManager::UpdateCountdowns() {
    const std::int64_t now = DatabaseManager::Instance().SysTime();

    // A finish action, or a slider's handler, may add and remove countdowns.
    std::vector<std::string> ids;
    for (const auto& [id, countdown] : timerInfoDic) ids.push_back(id);
    for (const std::string& id : ids) {
        const auto found = timerInfoDic.find(id);
        if (found == timerInfoDic.end()) continue;
        // At `endTime` itself the label still shows "00:00:00"; the finish comes once the clock is
        // past it.
        if (found->second.endTime >= now) {
            // The entry leaves the map before the call, so `finish` may start a countdown under
            // the same id. An empty `finish` is not called, but its entry goes all the same.
            ShowTimerData(found->second, now);
        } else if (const auto finish = timerInfoDic.extract(found).mapped().finish) {
            finish();
        }
    }
}

void TimerManager::ShowTimerData(const TimerInfo& countdown, std::int64_t now) {
    const auto& [progress, label, startTime, endTime, finish] = countdown;
    if (label) label->SetText(GameUtils::GetTimeHMS(endTime - now));
    // At 150 a span from 100 to 200 gives 0.5. An empty or reversed span shows as full, which
    // avoids dividing by zero.
    if (progress)
        progress->SetValue(
            endTime > startTime ? static_cast<float>(now - startTime) / (endTime - startTime) : 1);
}

void TimerManager::UpdateTimers() {
    const double now = Clock::Instance().RealTime();
    for (auto timer = timerList.begin(); timer != timerList.end();) {
        // With a delay of 0.5, 1.3 seconds give 2 periods. `oldTime` moves on by 1.0, and the
        // other 0.3 counts towards the next call.
        const int periods = TruncateToInt((now - timer->oldTime) / timer->delay);
        if (periods > 0 && !timer->isRemove) {
            // Counted before the call, so that one which throws is not made again.
            timer->isRemove = timer->maxCount <= periods;
            // With 3 calls left and 5 periods gone this stops at 0, while the callback still
            // receives 5.
            timer->maxCount -= std::min(periods, timer->maxCount);
            timer->oldTime += periods * static_cast<double>(timer->delay);
            timer->callBack(periods);
        }
        // Erasing waits until the callback has returned. Other list iterators stay valid, so
        // callbacks may add timers meanwhile.
        timer = timer->isRemove ? timerList.erase(timer) : std::next(timer);
    }
}

} // namespace tarnwick
