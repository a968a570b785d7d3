#include "client/resources/pools/pool_manager.h"

#include "client/resources/catalogue/resource_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

Ref<SceneObject> Place(const Ref<SceneObject>& object, const Ref<Node>& parent) {
    if (!object) return nullptr;
    object->GetNode().SetParent(parent, Node::Keep::Local);
    object->GetNode().ResetLocal();
    object->SetActive(true);
    return object;
}

Ref<SceneObject> CopyAs(const std::string& name, const Ref<SceneObject>& original,
                        const Ref<Node>& parent) {
    const Ref<SceneObject> copy = original ? SceneObject::Instantiate(*original, parent) : nullptr;
    if (copy) copy->SetName(name);
    return copy;
}

} // namespace

PoolManager::PoolManager() {
    SceneObject& root = SceneObject::Create("Pool Root");
    root.KeepAcrossScenes();
    root.SetActive(false);
    poolRoot = root.GetNode();
}

void PoolManager::AddToPool(const std::string& name, SceneObject& object) {
    Node& node = object.GetNode();
    if (node.Parent() == poolRoot.Get() &&
        std::ranges::count(poolDic[name], Ref<SceneObject>(object)) > 0)
        return;
    node.SetParent(poolRoot, Node::Keep::Local);
    node.SetLocalPosition({});
    poolDic[name].emplace_back(object);
}

void PoolManager::PoolGo(SceneObject& object) {
    AddToPool(std::string(object.Name()), object);
}

Ref<SceneObject> PoolManager::GetAtPool(const std::string& name, const Ref<Node>& parent) {
    Ref<SceneObject> object = TakeParked(name);
    if (!object)
        object = CopyAs(name, AssetLibrary::Instance().LoadBuiltin<SceneObject>(name), parent);
    return Place(object, parent);
}

Ref<SceneObject> PoolManager::GetAtPool(std::string_view package, const std::string& name,
                                        const Ref<Node>& parent) {
    Ref<SceneObject> object = TakeParked(name);
    if (!object)
        object =
            CopyAs(name, ResourceManager::Instance().GetAsset<SceneObject>(package, name), parent);
    return Place(object, parent);
}

Ref<SceneObject> PoolManager::GetPrefab(SceneObject& original, const Ref<Node>& parent) {
    const Ref<SceneObject> copy = SceneObject::Instantiate(original, parent);
    if (parent) return Place(copy, parent);
    if (copy) copy->SetActive(true);
    return copy;
}

Ref<SceneObject> PoolManager::GetGo(const Ref<SceneObject>& original, const Ref<Node>& parent) {
    if (!original) return nullptr;
    Ref<SceneObject> object = TakeParked(original->Name() + "(Clone)");
    if (!object) object = GetPrefab(*original, nullptr);
    if (!object) return nullptr;

    // Without a parent it must still leave the hidden root.
    Node& node = object->GetNode();
    node.SetParent(parent);
    if (parent) node.SetLocalScale(Vector3(1));
    return object;
}

void PoolManager::Clear(std::string_view name) {
    while (const Ref<SceneObject> object = TakeParked(name)) object->DestroyNow();
    poolDic.erase(std::string(name));
}

void PoolManager::Clear() {
    while (!poolDic.empty()) Clear(std::string(poolDic.begin()->first));
}

Ref<SceneObject> PoolManager::TakeParked(std::string_view name) {
    const auto found = poolDic.find(name);
    if (found == poolDic.end()) return nullptr;
    // One that was destroyed while it was parked is passed over.
    for (std::vector<Ref<SceneObject>>& parked = found->second; !parked.empty();) {
        const Ref<SceneObject> object = std::move(parked.back());
        parked.pop_back();
        if (object) return object;
    }
    return nullptr;
}

} // namespace tarnwick
