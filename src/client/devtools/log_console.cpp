/*
 * Shows the log and the frame rate as overlays. RecentLog subscribes to the log when it is first
 * used and keeps a bounded queue, which LogConsole draws afresh on each overlay pass and can
 * clear. FrameRateMeter stands apart, counting frames in OnUpdate and replacing its caption once
 * enough time has gathered.
 */
#include "client/devtools/log_console.h"

#include "base/clock.h"
#include "engine/render/graphics.h"

namespace tarnwick {

namespace {

const Registration<LogConsole> consoleRegistration;
const Registration<FrameRateMeter> meterRegistration;

constexpr std::size_t maxEntries = 300;
constexpr float meterPeriod = 0.5f;

constexpr std::pair<const char*, Color> kinds[] = {
    {"Info", {0.85f, 0.85f, 0.85f}}, {"Warnings", {1, 0.8f, 0.3f}}, {"Errors", {1, 0.45f, 0.4f}}};

} // namespace

RecentLog::RecentLog()
    : watch(Log::OnWritten([this](const LogEntry& entry) {
          // Makes room before adding, so the queue stays at 300 entries and loses the oldest
          // first.
          if (entries.size() == maxEntries) entries.pop_front();
          entries.push_back(entry);
      })) {}

void LogConsole::OnOverlay(Overlay& overlay) {
    std::deque<LogEntry>& entries = RecentLog::Instance().entries;
    overlay.Window("Log", {0.05f, 0.08f, 0.9f, 0.84f}, [&] {
        if (overlay.Button("Close")) SetEnabled(false);
        overlay.SameLine();
        // Empties the shared queue, so the entries are gone and not just hidden.
        if (overlay.Button("Clear")) entries.clear();
        for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
            overlay.SameLine();
            overlay.Checkbox(kinds[kind].first, showsType[kind]);
        }

        overlay.ScrollArea([&] {
            for (const LogEntry& entry : entries) {
                // Types past Error are shown as errors. The result indexes both `kinds` and
                // `showsType`, so the order of LogType must match theirs.
                const auto kind = static_cast<std::size_t>(std::min(entry.type, LogType::Error));
                if (!showsType[kind]) continue;
                overlay.Text(entry.condition, kinds[kind].second);
                if (!entry.trace.empty())
                    overlay.Text(entry.trace, kinds[kind].second.WithAlpha(0.7f));
            }
        });
    });
}

void FrameRateMeter::OnUpdate() {
    ++frames;
    seconds += Clock::Instance().UnscaledDeltaTime();
    if (seconds < meterPeriod) return;
    // 30 frames in 0.5 seconds give 60 FPS. It divides by the time that really passed, as the last
    // frame may overshoot the period.
    text = fmt::format("{:.0f} FPS, {} draw calls", frames / seconds,
                       Graphics::Statistics().drawCalls);
    frames = 0;
    seconds = 0;
}

} // namespace tarnwick
