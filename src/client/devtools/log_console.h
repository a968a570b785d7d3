#pragma once

#include <deque>

#include "base/log.h"
#include "base/single.h"
#include "engine/overlay/overlay_panel.h"

namespace tarnwick {

/// The latest entries of the log, from its first use on, so that a console which is opened late has
/// something to show.
class RecentLog : public Single<RecentLog> {
public:
    RecentLog();

    std::deque<LogEntry> entries;

private:
    Subscription watch;
};

/// The log on the screen, for a device with no terminal. It is open while it is enabled.
class LogConsole final : public OverlayPanel {
    void OnOverlay(Overlay& overlay) override;

    bool showsType[3] = {true, true, true}; ///< Exceptions count as errors.
};

/// The frames a second, over the last half second.
class FrameRateMeter final : public OverlayPanel {
    void OnUpdate() override;
    void OnOverlay(Overlay& overlay) override { overlay.Caption(text); }

    int frames = 0;
    float seconds = 0;
    std::string text = "FPS";
};

} // namespace tarnwick
