/*
 * Hands out a pooled entity at once and puts its template copy into the scene as soon as the
 * content is there. Add places the copy directly when the resource is present; otherwise the
 * entity waits in loadList until RecvMsg gets a LoadComplete with the same id. Both ways end in
 * Place, which makes the copy, sets its transform and runs the action.
 */
#include "client/resources/pools/prefab_manager.h"

#include "client/core/geometry/materials.h"
#include "client/core/msg_cmd.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/loading/load_manager.h"

namespace tarnwick {

void PrefabEntity::Clear() {
    if (gameObject) gameObject->DestroyNow();
    gameObject = nullptr;
    parent = nullptr;
}

PrefabManager::PrefabManager() {
    Message::Instance().Add(MsgCMD::LoadComplete, *this);
}

std::shared_ptr<PrefabEntity> PrefabManager::Add(const std::string& package,
                                                 const std::string& prefab, const Ref<Node>& parent,
                                                 PrefabEntity::Action action, Vector3 position,
                                                 Vector3 scale, Quaternion rotation) {
    const std::shared_ptr<PrefabEntity> entity = pool.Get();
    entity->package = package;
    entity->prefab = prefab;
    entity->parent = parent;
    entity->action = std::move(action);
    entity->position = position;
    entity->scale = scale;
    entity->rotation = rotation;

    if (ResourceManager::Instance().HasResource(prefab)) {
        Place(*entity);
    } else {
        // Queued before the load is ordered, so that a completion sent from within Load would find
        // it.
        loadList.push_back(entity);
        LoadManager::Instance().Load(prefab);
    }
    return entity;
}

void PrefabManager::Remove(const std::shared_ptr<PrefabEntity>& entity) {
    // Takes a waiting entity off the list, or a later LoadComplete would place it after it went
    // back to the pool. For a placed entity this does nothing.
    std::erase(loadList, entity);
    pool.Add(entity);
}

void PrefabManager::Clear() {
    for (const auto& entity : std::exchange(loadList, {})) pool.Add(entity);
}

void PrefabManager::RecvMsg(int, const Args& data) {
    const std::string id = ArgAt(data, 0).ToText();
    // Walks a copy of the list, since an action run by Place may call Add, Remove or Clear and
    // change loadList. The copy also keeps the entities alive during the loop.
    for (const auto& entity : std::vector(loadList)) {
        // An earlier entity's action may have removed this one.
        if (entity->prefab == id && std::erase(loadList, entity) > 0) Place(*entity);
    }
}

void PrefabManager::Place(PrefabEntity& entity) {
    // Without a parent no copy is made and the action is not called. The same goes for a template
    // that cannot be had.
    if (!entity.parent) return;
    entity.gameObject = ResourceManager::Instance().GetResourceGO(entity.package, entity.prefab);
    if (!entity.gameObject) return;

    GameUtils::ResetShader(*entity.gameObject);
    Node& node = entity.gameObject->GetNode();
    node.SetParent(entity.parent);
    node.SetLocalPosition(entity.position);
    node.SetLocalScale(entity.scale);
    node.SetLocalRotation(entity.rotation);
    // The action is taken out before it is called, so it cannot run twice, and one that the callee
    // stores in the entity is not wiped.
    if (const auto action = std::exchange(entity.action, nullptr)) action(entity);
}

} // namespace tarnwick
