#pragma once

#include "base/clock.h"
#include "client/core/timer_manager.h"
#include "client/ui/manager/view.h"

namespace tarnwick {

/// A view that moves on by a timer for as long as it is shown.
class TickingView : public View {
public:
    void Dispose() override {
        Hide();
        View::Dispose();
    }

protected:
    virtual void Tick(double secondsShown) = 0;

    /// Counts from now. A timer that is running keeps its beat.
    void StartTicking(float period) {
        startTime = Clock::Instance().RealTime();
        const auto tick =
            WhileAlive([this](int) { Tick(Clock::Instance().RealTime() - startTime); });
        TimerManager::Instance().Add(timeId, tick, period, TimerManager::forever, false);
    }

    void Hide() override { TimerManager::Instance().Remove(timeId); }

private:
    int timeId = -1;
    double startTime = 0;
};

} // namespace tarnwick
