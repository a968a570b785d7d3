#include "engine/scene/scene_loader.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/asset_library.h"
#include "engine/loop/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

Ref<Scene> FindScene(const std::string& name) {
    // A faulty file has said so already, with its name and the place in it.
    bool isReported = false;
    const Subscription watch =
        Log::OnWritten([&](const LogEntry& entry) { isReported |= entry.type == LogType::Error; });

    AssetLibrary& library = AssetLibrary::Instance();
    Ref<Scene> scene = library.LoadFromBundle({}, name, WantedType::Of<Scene>()).As<Scene>();
    if (!scene) scene = library.LoadBuiltin<Scene>("Scenes/" + name);
    if (!scene && !isReported) Log::Error("the scene \"{}\" cannot be loaded", name);
    return scene;
}

} // namespace

bool SceneLoader::Load(const std::string& name) {
    const Ref<Scene> scene = FindScene(name);
    if (scene) SwitchTo(*scene);
    return scene.Identity() != nullptr;
}

bool SceneLoader::Load(int index) {
    const auto list = AssetLibrary::Instance().LoadBuiltin<TextAsset>("SceneList");
    if (!list) {
        Log::Error("the package has no Builtin/SceneList.txt, so there is no scene to start with");
        return false;
    }
    const auto names = SplitLines(list->Text());
    if (index >= 0 && index < std::ssize(names)) return Load(std::string(names[index]));
    Log::Error("Builtin/SceneList.txt names no scene {}", index);
    return false;
}

RoutineHandle SceneLoader::LoadAcrossFrames(std::string name) {
    const auto load = [](SceneLoader& loader, std::string name) -> Routine {
        co_await NextFrame();
        const Ref<Scene> scene = FindScene(name);
        co_await NextFrame();
        if (scene) loader.SwitchTo(*scene);
    };
    return RoutineRunner::Instance().Start(load(*this, std::move(name)));
}

void SceneLoader::SwitchTo(Scene& scene) {
    // One copy of the whole tree keeps the references between its roots. It is made before the old
    // scene goes, whose last hooks may unload the bundle that it came from.
    const Ref<SceneObject> nursery = SceneObject::CreateTemplate({});
    const Ref<SceneObject> copy = SceneObject::Instantiate(scene.Tree(), nursery->GetNode());

    World::Instance().ClearScene();
    cleared.EmitThrough(Guarded);
    currentName = scene.Name();
    loadTime = Clock::Instance().GameTime();

    SceneObject::MakeRoots(copy->GetNode());
    nursery->DestroyNow();
    AssetLibrary::Instance().UnloadUnused();
}

double SceneLoader::TimeSinceLoad() const {
    return Clock::Instance().GameTime() - loadTime;
}

} // namespace tarnwick
