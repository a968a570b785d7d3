#pragma once

#include <string>
#include <vector>

#include "base/single.h"
#include "base/text.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Node;
class SceneObject;

/// Scene objects parked by name under a hidden root, to be used again in place of new copies.
/// Whoever takes one out must park or destroy it.
class PoolManager : public Single<PoolManager> {
public:
    PoolManager();

    const Ref<Node>& PoolRoot() const { return poolRoot; }

    /// An object that is already parked under that name is not parked twice.
    void AddToPool(const std::string& name, SceneObject& object);

    /// Under its own name.
    void PoolGo(SceneObject& object);

    /// The newest parked object, or a copy of the built-in template `name`, which gets that name;
    /// empty when there is neither. It is active, at the origin of `parent`.
    Ref<SceneObject> GetAtPool(const std::string& name, const Ref<Node>& parent);

    /// The same with the template from a loaded bundle.
    Ref<SceneObject> GetAtPool(std::string_view package, const std::string& name,
                               const Ref<Node>& parent);

    /// Always a new, active copy.
    static Ref<SceneObject> GetPrefab(SceneObject& original, const Ref<Node>& parent);

    /// One that is parked under the name that the template's copies have, or else a new copy.
    Ref<SceneObject> GetGo(const Ref<SceneObject>& original, const Ref<Node>& parent = nullptr);

    // These destroy the parked objects at once.
    void Clear(std::string_view name);
    void Clear();

    void CheckPool() {}

private:
    Ref<SceneObject> TakeParked(std::string_view name);

    StringMap<std::vector<Ref<SceneObject>>> poolDic;
    Ref<Node> poolRoot;
};

} // namespace tarnwick
