#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/signal.h"
#include "base/single.h"

namespace tarnwick {

/// The run as a whole: its folders, its pace, and the turns of its life cycle.
class Application : public Single<Application> {
public:
    /// What the game was installed with. Read only.
    const std::filesystem::path& PackageFolder() const { return packageFolder; }

    /// What the game keeps between runs.
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    void SetFolders(const std::filesystem::path& package, const std::filesystem::path& data);

    /// Frames go on while the application is paused; what a pause means is up to the listeners.
    bool IsPaused() const { return isPaused; }
    void SetPaused(bool pause);

    /// The run ends after this frame.
    void Quit();

    /// Ends the run as one that cannot go on: logs `reason`, and the program's status is not 0.
    void Abort(std::string_view reason);

    /// The program's status, once the end has been asked for.
    std::optional<int> ExitStatus() const { return exitStatus; }

    bool isHeadless = false;  ///< There is no display and no sound card.
    int targetFrameRate = 60; ///< 0 or less for as fast as it goes.
    int qualityLevel = 3;
    std::string version; ///< Of the installed application, as the player sees it.

    Signal<bool> pauseChanged;
    Signal<> quitting; ///< Sent once, while every object is still alive.

private:
    std::filesystem::path packageFolder;
    std::filesystem::path dataFolder;
    bool isPaused = false;
    std::optional<int> exitStatus;
};

} // namespace tarnwick
