#include "engine/loop/application.h"

#include <cstdlib>

#include "base/log.h"

namespace tarnwick {

namespace {

/// Absolute and with no "/" at the end, since file addresses are made by appending to it.
std::filesystem::path Tidy(const std::filesystem::path& folder) {
    return (absolute(folder) / "").lexically_normal().parent_path();
}

} // namespace

void Application::SetFolders(const std::filesystem::path& package,
                             const std::filesystem::path& data) {
    packageFolder = Tidy(package);
    dataFolder = Tidy(data);
}

void Application::SetPaused(bool pause) {
    if (std::exchange(isPaused, pause) != pause) pauseChanged.EmitThrough(Guarded, pause);
}

void Application::Quit() {
    if (!exitStatus) exitStatus = EXIT_SUCCESS;
}

void Application::Abort(std::string_view reason) {
    Log::Error(reason);
    exitStatus = EXIT_FAILURE;
}

} // namespace tarnwick
