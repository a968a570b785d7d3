#pragma once

#include "client/core/message.h"
#include "client/resources/pools/pool.h"

namespace tarnwick {

/// A copy of a template that has been ordered, and where it is to stand.
struct PrefabEntity final : IClear, IDispose {
    using Action = std::function<void(PrefabEntity&)>;

    /// Destroys the copy.
    void Clear() override;
    void Dispose() override { Clear(); }

    std::string package;
    std::string prefab;
    Ref<Node> parent;
    Ref<SceneObject> gameObject;
    Vector3 position;
    Vector3 scale{1};
    Quaternion rotation;
    Action action; ///< Called once, when the copy stands.
};

/// Places copies of templates once their content has loaded.
class PrefabManager : public Single<PrefabManager>, private IMessage {
public:
    PrefabManager();

    /// Loads the catalogue entry `prefab`, and copies the template of that name from `package`.
    std::shared_ptr<PrefabEntity> Add(const std::string& package, const std::string& prefab,
                                      const Ref<Node>& parent, PrefabEntity::Action action,
                                      Vector3 position = {}, Vector3 scale = Vector3(1),
                                      Quaternion rotation = {});
    void Remove(const std::shared_ptr<PrefabEntity>& entity);

    /// Gives up all that are still waiting.
    void Clear();

private:
    void RecvMsg(int cmd, const Args& data) override;
    static void Place(PrefabEntity& entity);

    Pool<PrefabEntity> pool;
    std::vector<std::shared_ptr<PrefabEntity>> loadList;
};

} // namespace tarnwick
