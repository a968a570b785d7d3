#pragma once

#include <string>
#include <vector>

#include "engine/object/ref.h"

namespace tarnwick {

class Node;
class SceneObject;

/// The pooled objects of one kind that are on the screen.
class RewardList {
public:
    /// From the pool, at the origin of `parent`. Empty when there is no such template.
    Ref<SceneObject> Take(std::string_view package, const std::string& name,
                          const Ref<Node>& parent);

    void Add(SceneObject& object);
    void Forget(SceneObject& object);

    /// Back to the pool.
    void Return(SceneObject& object, const std::string& poolName);
    void ReturnAll(const std::string& poolName);

    std::size_t Count() const { return objects.size(); }

private:
    std::vector<Ref<SceneObject>> objects;
};

} // namespace tarnwick
