/*
 * Registers three script tables with the binder: the clocks, the running program and the built-in
 * assets. It keeps no state; an entry ties a script name to an engine function or field, or to a
 * small lambda that first fetches the engine's instance. Registration runs once per call of
 * `BindApplication`, while the getters and lambdas run later, when a script uses the name.
 */
#include "engine/loop/application.h"

#include "base/clock.h"
#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/scene_loader.h"

namespace tarnwick {

void BindApplication(Binder& binder) {
    // `timeScale` is the one entry with a setter, so scripts steer game time through it and read
    // the rest. `sinceSceneLoad` comes from the scene loader, not from `Clock`.
    binder.Static("Time")
        .Doc("The clocks: this frame's delta, the game's scaled time and the real time.")
        .StaticProperty<&Clock::GameTime>("gameTime", "the sum of all `deltaTime`s so far")
        .StaticProperty<&Clock::RealTime>(
            "realTime",
            "seconds since the start, moving on within a frame and ignoring the time scale")
        .StaticProperty<&Clock::DeltaTime>(
            "deltaTime", "this frame's, scaled; a longer frame counts as a third of a second")
        .StaticProperty<&Clock::UnscaledDeltaTime>("unscaledDeltaTime",
                                                   "this frame's, ignoring the time scale")
        .StaticProperty<&Clock::FrameCount>("frameCount", "the frames run so far")
        .StaticProperty<&Clock::TimeScale, &Clock::SetTimeScale>(
            "timeScale", "how fast game time runs beside real time")
        .StaticProperty<&SceneLoader::TimeSinceLoad>("sinceSceneLoad",
                                                     "game time since the scene was loaded");

    // The folders need lambdas because scripts get text, and `.string()` makes it from the path on
    // each read. `targetFrameRate` and `qualityLevel` are bound as writable fields, `version` as a
    // read-only one.
    binder.Static("Application")
        .Doc("The running program: its folders, version, frame rate and quality, and quitting.")
        .StaticProperty("packageFolder",
                        [] { return Application::Instance().PackageFolder().string(); })
        .StaticProperty("dataFolder", [] { return Application::Instance().DataFolder().string(); })
        .StaticProperty<&Application::IsPaused>(
            "isPaused", "frames go on while it is paused; what a pause means is up to the game")
        .StaticProperty<&SceneLoader::CurrentName>("sceneName")
        .StaticField<&Application::targetFrameRate>("targetFrameRate",
                                                    "0 or less for as fast as it goes")
        .StaticField<&Application::qualityLevel>("qualityLevel")
        .ReadOnlyStaticField<&Application::version>(
            "version", "of the installed application, as the player sees it")
        .Function<&Application::Quit>("Quit");

    // The lambda asks for the library's instance at the time of the call, not while binding. A
    // handle that a script still holds keeps its asset through `UnloadUnused`.
    binder.Static("Assets")
        .Doc("Loads built-in resources by path, and frees what nothing uses.")
        .Function(
            "LoadBuiltin",
            [](std::string_view path) { return AssetLibrary::Instance().LoadBuiltin(path); },
            "a resource of the package's folder \"Builtin\" by its path without extension "
            "(\"Prefabs/UI/MainView\"), or one that the engine provides; nil when there is none")
        .Function<&AssetLibrary::UnloadUnused>(
            "UnloadUnused",
            "destroys every asset and template that nothing has a handle to, when this frame ends");
}

} // namespace tarnwick
