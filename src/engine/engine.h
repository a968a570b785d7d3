#pragma once

#include <filesystem>
#include <optional>

namespace tarnwick {

struct EngineOptions {
    std::filesystem::path packageFolder;
    std::filesystem::path dataFolder;
    bool isHeadless = false; ///< Draw off screen, with no display or sound card.
    int width = 1280;
    int height = 720;
};

/// Starts the engine and, when it ends, stops it and leaves nothing behind. One exists at a time.
class Engine {
public:
    /// Throws when the run cannot begin.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs frames at the target rate until the application quits, or for `seconds` of real time.
    /// Gives the program's status.
    int Run(std::optional<double> seconds = std::nullopt);
};

} // namespace tarnwick
