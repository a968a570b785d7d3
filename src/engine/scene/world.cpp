/*
 * Holds the list that owns all scene objects, oldest first, and walks it to find or destroy them.
 * SceneObject puts objects in through Adopt and takes them out through Release. The bulk
 * destructions share DestroyRoots and differ in the test they pass to it.
 */
#include "engine/scene/world.h"

#include "base/log.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

World::World() = default;

// Defined here, where SceneObject is a complete type, as deleting through unique_ptr requires.
World::~World() = default;

Ref<SceneObject> World::Find(std::string_view path) const {
    const std::string_view name = path.substr(0, path.find('/'));
    // "UI Root/Camera" leaves "Camera". Without a slash the minimum stops at the end, so the rest
    // is empty and FindChild gives the object itself.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    for (const auto& object : objects) {
        if (!object->IsActiveInScene() || object->Name() != name) continue;
        const Ref<SceneObject> found = object->FindChild(rest);
        if (found && found->IsActiveInScene()) return found;
    }
    return nullptr;
}

Ref<SceneObject> World::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects) {
        if (object->IsActiveInScene() && object->Tag() == tag) return *object;
    }
    return nullptr;
}

void World::SendMessage(std::string_view objectName, std::string_view method,
                        const std::string& text) {
    const Ref<SceneObject> object = Find(objectName);
    if (!object || !object->SendMessage(method, text)) {
        Log::Error("the message {} to \"{}\" has no receiver", method, objectName);
    }
}

void World::ClearScene() {
    DestroyRoots([](SceneObject& root) { return !root.isTemplate && !root.isKept; });
}

bool World::IsCarrierInUse(SceneObject& object) {
    // With no components `all_of` is true, so an empty template is not in use.
    return object.isTemplate && object.node.ChildCount() == 0 &&
           !std::ranges::all_of(object.GetComponents<Component>(), &Ref<Component>::IsOnlyHandle);
}

bool World::DestroyUnusedTemplates() {
    return DestroyRoots([](SceneObject& root) {
        return root.isTemplate && !root.HasHandles() && !IsCarrierInUse(root);
    });
}

void World::DestroyAll() {
    // Last hooks may make new objects, for example by asking for a manager that was never used.
    while (DestroyRoots([](SceneObject& root) { return !root.isDying; })) {
    }
}

SceneObject& World::Adopt(SceneObject* object) {
    // A list iterator stays valid while other objects come and go, so Release needs no search.
    object->placeInWorld = objects.emplace(objects.end(), object);
    return *object;
}

std::unique_ptr<SceneObject> World::Release(SceneObject& object) {
    std::unique_ptr<SceneObject> released = std::move(*object.placeInWorld);
    objects.erase(object.placeInWorld);
    return released;
}

bool World::DestroyRoots(bool (*isDoomed)(SceneObject&)) {
    // Collected first, because destroying changes the list.
    std::vector<SceneObject*> roots;
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (!(*object)->node.Parent() && isDoomed(**object)) roots.push_back(object->get());
    }
    for (SceneObject* root : roots) {
        // A hook of an earlier root may have put this one under a parent.
        if (!root->node.Parent()) root->DestroyNow();
    }
    return !roots.empty();
}

} // namespace tarnwick
