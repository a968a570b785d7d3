#pragma once

#include <memory>
#include <string>

#include "base/signal.h"
#include "base/single.h"
#include "engine/assets/asset.h"
#include "engine/loop/routine.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

/// A stored scene: a template whose children become the roots of the scene.
class Scene final : public Asset {
public:
    explicit Scene(Ref<SceneObject> tree) : tree(std::move(tree)) {}

    SceneObject& Tree() const { return *tree; }

private:
    Ref<SceneObject> tree;
};

/// Replaces the scene. One named NAME is the asset NAME of an open bundle, else the built-in
/// "Scenes/NAME". One that is missing or faulty logs an error, and the old scene stays.
class SceneLoader : public Single<SceneLoader> {
public:
    /// False when the old scene has stayed.
    bool Load(const std::string& name);

    /// By its line in the built-in text "SceneList". The program starts with scene 0.
    bool Load(int index);

    /// Reads the scene in the next frame and switches to it in the frame after. The load has ended,
    /// well or not, when the routine no longer runs; one that is stopped leaves the old scene.
    RoutineHandle LoadAcrossFrames(std::string name);

    const std::string& CurrentName() const { return currentName; }

    /// In game time.
    double TimeSinceLoad() const;

    /// The old scene's objects are gone, and the new one's have not been made yet.
    Signal<> cleared;

private:
    void SwitchTo(Scene& scene);

    std::string currentName;
    double loadTime = 0;
};

} // namespace tarnwick
