/*
 * Keeps track of objects in use, so that they can be counted and sent back to the pool one by one
 * or all together.
 */
#include "client/fx/rewards/reward_list.h"

#include "client/resources/pools/pool_manager.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

Ref<SceneObject> RewardList::Take(std::string_view package, const std::string& name,
                                  const Ref<Node>& parent) {
    const Ref<SceneObject> object = PoolManager::Instance().GetAtPool(package, name, parent);
    if (object) Add(*object);
    return object;
}

void RewardList::Add(SceneObject& object) {
    objects.emplace_back(object);
}

void RewardList::Forget(SceneObject& object) {
    // Also drops references whose object is gone, which `Count` would include until then.
    std::erase_if(objects,
                  [&](const Ref<SceneObject>& other) { return !other || other.Get() == &object; });
}

void RewardList::Return(SceneObject& object, const std::string& poolName) {
    Forget(object);
    PoolManager::Instance().AddToPool(poolName, object);
}

void RewardList::ReturnAll(const std::string& poolName) {
    // The list is emptied before the loop, so a change to it while objects are being parked cannot
    // disturb the iteration.
    for (const Ref<SceneObject>& object : std::exchange(objects, {})) {
        if (object) PoolManager::Instance().AddToPool(poolName, *object);
    }
}

} // namespace tarnwick
