#include "engine/engine.h"

#include <thread>

#include "base/clock.h"
#include "base/error.h"
#include "base/log.h"
#include "base/memory.h"
#include "engine/assets/asset_library.h"
#include "engine/device/window.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/world.h"

namespace tarnwick {

Engine::Engine(const EngineOptions& options) {
    if (!is_directory(options.packageFolder)) {
        throw Error("the package folder {} does not exist", options.packageFolder.string());
    }
    KeepFrameMemory();

    // The window is made first and so torn down last: its context outlives all that draws.
    Window::Instance().Open(options.width, options.height, options.isHeadless);
    Application::Instance().SetFolders(options.packageFolder, options.dataFolder);
    Application::Instance().isHeadless = options.isHeadless;

    // Handlers run in order of subscribing, and every later system reads this frame's input.
    Input::Instance();
    RenderPipeline::Instance();
}

Engine::~Engine() {
    Application::Instance().quitting.EmitThrough(Guarded);
    World::Instance().DestroyAll();
    CollectDestroyedObjects();
    AssetLibrary::Instance().DestroyAll();
    CollectDestroyedObjects();
    TearDownSingles();
}

int Engine::Run(std::optional<double> seconds) {
    using Pace = std::chrono::steady_clock;
    Application& application = Application::Instance();
    const double start = Clock::Instance().RealTime();

    for (Pace::time_point due = Pace::now();; std::this_thread::sleep_until(due)) {
        FrameLoop::Instance().RunFrame();
        if (seconds && Clock::Instance().RealTime() - start >= *seconds) application.Quit();
        if (const std::optional<int> status = application.ExitStatus()) return *status;

        // A late frame is not made up for: the next one only starts without a wait.
        const int rate = application.targetFrameRate;
        const Pace::duration period =
            rate > 0 ? Pace::duration(std::chrono::seconds(1)) / rate : Pace::duration::zero();
        due = std::max(due + period, Pace::now());
    }
}

} // namespace tarnwick
