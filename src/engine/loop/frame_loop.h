#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/signal.h"
#include "base/single.h"

namespace tarnwick {

class Component;

/// Where the engine's systems join the frame, in the order they come.
enum class FramePhase {
    Input,     ///< The device's events and finished transfers. Starts, updates and routines follow.
    Animation, ///< Late updates follow.
    Geometry,  ///< Nothing moves any more; whatever is drawn is brought up to date.
    Render,    ///< The end-of-frame routines follow.
    Present,   ///< Deferred destruction follows.
};

/// One frame of the game. It knows the components, and of the systems only their handlers.
class FrameLoop : public Single<FrameLoop> {
public:
    /// An exception ends the one handler that threw, and is logged.
    Subscription On(FramePhase phase, std::function<void()> handler);

    /// Runs `action` on the main thread at the start of the next frame. A worker thread that was
    /// handed the instance may call this.
    void Post(std::function<void()> action);

    void RunFrame();

private:
    friend class Component;

    void RunPosted();
    void Run(FramePhase phase);
    void RunStarts();

    std::array<Signal<>, static_cast<int>(FramePhase::Present) + 1> phases;
    Roster<Component> starting;
    Roster<Component> updating;
    Roster<Component> lateUpdating;

    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

} // namespace tarnwick
