#pragma once

#include <list>
#include <memory>
#include <string>

#include "base/single.h"
#include "engine/object/ref.h"

namespace tarnwick {

class SceneObject;

/// Owns every scene object, templates included, and finds those that are active in the scene.
class World : public Single<World> {
public:
    World();
    ~World();

    /// The oldest active object with this name, or at this path of names ("UI Root/Camera").
    Ref<SceneObject> Find(std::string_view path) const;
    Ref<SceneObject> FindWithTag(std::string_view tag) const;

    /// `SceneObject::SendMessage` to the object of that name. Logs an error when nothing receives
    /// it.
    void SendMessage(std::string_view objectName, std::string_view method, const std::string& text);

    /// Destroys what is in the scene, except the trees that are kept across scenes.
    void ClearScene();

    /// Whether `object` is a template that only carries components, as an atlas does, and one of
    /// them has a handle. That counts as a handle to the template.
    static bool IsCarrierInUse(SceneObject& object);

    /// Destroys the templates that nothing has a handle to. True when there were any.
    bool DestroyUnusedTemplates();

    /// Destroys every object, the newest root first.
    void DestroyAll();

    int ObjectCount() const { return static_cast<int>(objects.size()); }

private:
    friend class SceneObject;

    SceneObject& Adopt(SceneObject* object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

    /// True when it found any.
    bool DestroyRoots(bool (*isDoomed)(SceneObject&));

    std::list<std::unique_ptr<SceneObject>> objects;
};

} // namespace tarnwick
