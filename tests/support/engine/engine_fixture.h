#pragma once

#include <map>
#include <optional>

#include "engine/engine.h"
#include "engine/object/ref.h"
#include "support/base/base_fixture.h"

namespace tarnwick {

class Bundle;

/// A running engine, off screen, on an empty package folder. The test drives its frames.
class EngineFixture : public BaseFixture {
protected:
    static constexpr double frameTime = 1.0 / 60;

    /// Folders that `options` leaves empty become "package" and "data" in the test's folder.
    explicit EngineFixture(EngineOptions options = {.width = 128, .height = 128});
    ~EngineFixture() override;

    /// Stops the engine, checks that it left no object behind, and starts another.
    void Restart();

    /// Each frame moves the clock on by `frameTime`.
    void RunFrames(int count = 1);
    void RunFor(double seconds);

    /// Runs frames until `isDone`, for work on other threads. False when a minute of the
    /// machine's own time was not enough. The game's clock moves by `step` a frame.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, double step = 0);

    /// Built-in resources are listed when the first one is asked for, so write them before that.
    void WriteBuiltin(const std::string& fileName, std::string_view bytes);

    Ref<Bundle> OpenBundle(const std::string& id, const std::map<std::string, std::string>& files);

    /// For the frame loop that the program runs. The fixture's own frames are driven by hand.
    Engine& RunningEngine() { return *engine; }

    EngineOptions options;

private:
    void Stop();

    std::optional<Engine> engine;
};

} // namespace tarnwick
