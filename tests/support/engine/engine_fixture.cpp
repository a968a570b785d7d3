/*
 * Owns one headless engine for a test and drives its frames by hand. `RunFrames` and `RunFor`
 * advance the game's clock in fixed steps, while `RunUntil` polls a condition against the
 * machine's clock and sleeps briefly between frames so that other threads can work. The destructor
 * and `Restart` share `Stop`, which also checks for leftover objects.
 */
#include "support/engine/engine_fixture.h"

#include <thread>

#include "base/clock.h"
#include "base/files.h"
#include "base/zip.h"
#include "engine/assets/bundle.h"
#include "engine/loop/frame_loop.h"

namespace tarnwick {

EngineFixture::EngineFixture(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    options.isHeadless = true;
    if (options.packageFolder.empty()) options.packageFolder = folder / "package";
    if (options.dataFolder.empty()) options.dataFolder = folder / "data";
    create_directories(options.packageFolder);
    engine.emplace(options);
}

EngineFixture::~EngineFixture() {
    Stop();
}

void EngineFixture::Stop() {
    engine.reset();
    EXPECT_EQ(Object::LivingCount(), 0) << "objects have outlived the engine";
}

void EngineFixture::Restart() {
    // The date is read before the old engine stops and frozen before the new one starts, so the
    // game's time carries on across the restart.
    const Clock::WallTimePoint date = Clock::Instance().WallTime();
    Stop();
    Clock::Instance().Freeze(date);
    engine.emplace(options);
}

void EngineFixture::RunFrames(int count) {
    while (count-- > 0) {
        Clock::Instance().Advance(frameTime);
        FrameLoop::Instance().RunFrame();
    }
}

void EngineFixture::RunFor(double seconds) {
    // Half a second makes 30 frames. Rounding keeps a quotient just below 30 from losing one.
    RunFrames(RoundToInt(seconds / frameTime));
}

bool EngineFixture::RunUntil(const std::function<bool()>& isDone, double step) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    // The condition is checked first, so one that already holds runs no frame.
    while (!isDone()) {
        if (steady_clock::now() > deadline) return false;
        Clock::Instance().Advance(step);
        FrameLoop::Instance().RunFrame();
        std::this_thread::sleep_for(200us);
    }
    return true;
}

void EngineFixture::WriteBuiltin(const std::string& fileName, std::string_view bytes) {
    WriteWholeFile(options.packageFolder / "Builtin" / fileName, bytes);
}

Ref<Bundle> EngineFixture::OpenBundle(const std::string& id,
                                      const std::map<std::string, std::string>& files) {
    return BundleRequest::FromMemory(id, MakeZip(files), id).Take();
}

} // namespace tarnwick
