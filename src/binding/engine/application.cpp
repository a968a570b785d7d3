#include "engine/loop/application.h"

#include "base/clock.h"
#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/scene_loader.h"

namespace tarnwick {

void BindApplication(Binder& binder) {
    binder.Static("Time")
        .Doc("The clocks: this frame's delta, the game's scaled time and the real time.")
        .StaticProperty<&Clock::GameTime>("gameTime")
        .StaticProperty<&Clock::RealTime>("realTime")
        .StaticProperty<&Clock::DeltaTime>("deltaTime")
        .StaticProperty<&Clock::UnscaledDeltaTime>("unscaledDeltaTime")
        .StaticProperty<&Clock::FrameCount>("frameCount")
        .StaticProperty<&Clock::TimeScale, &Clock::SetTimeScale>("timeScale")
        .StaticProperty<&SceneLoader::TimeSinceLoad>("sinceSceneLoad");

    binder.Static("Application")
        .Doc("The running program: its folders, version, frame rate and quality, and quitting.")
        .StaticProperty("packageFolder",
                        [] { return Application::Instance().PackageFolder().string(); })
        .StaticProperty("dataFolder", [] { return Application::Instance().DataFolder().string(); })
        .StaticProperty<&Application::IsPaused>("isPaused")
        .StaticProperty<&SceneLoader::CurrentName>("sceneName")
        .StaticField<&Application::targetFrameRate>("targetFrameRate")
        .StaticField<&Application::qualityLevel>("qualityLevel")
        .ReadOnlyStaticField<&Application::version>("version")
        .Function<&Application::Quit>("Quit");

    binder.Static("Assets")
        .Doc("Loads built-in resources by path, and frees what nothing uses.")
        .Function("LoadBuiltin",
                  [](std::string_view path) { return AssetLibrary::Instance().LoadBuiltin(path); })
        .Function<&AssetLibrary::UnloadUnused>("UnloadUnused");
}

} // namespace tarnwick
