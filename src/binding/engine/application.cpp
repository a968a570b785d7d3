#include "engine/loop/application.h"

#include "base/clock.h"
#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/scene_loader.h"

namespace tarnwick {

void BindApplication(Binder& binder) {
    binder.Static("Time")
        .StaticProperty<&Clock::GameTime>("gameTime")
        .StaticProperty<&Clock::RealTime>("realTime")
        .StaticProperty<&Clock::DeltaTime>("deltaTime")
        .StaticProperty<&Clock::UnscaledDeltaTime>("unscaledDeltaTime")
        .StaticProperty<&Clock::FrameCount>("frameCount")
        .StaticProperty<&Clock::TimeScale, &Clock::SetTimeScale>("timeScale")
        .StaticProperty<&SceneLoader::TimeSinceLoad>("sinceSceneLoad");

    binder.Static("Application")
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
        .Function("LoadBuiltin",
                  [](std::string_view path) { return AssetLibrary::Instance().LoadBuiltin(path); })
        .Function<&AssetLibrary::UnloadUnused>("UnloadUnused");
}

} // namespace tarnwick
