#pragma once

#include <unordered_set>

#include "base/text.h"
#include "client/core/message.h"
#include "client/fx/particles/particle_entity.h"

namespace tarnwick {

/// Starts effects from their templates, ends them on time, and keeps them for the next caller.
class ParticleManager : public Single<ParticleManager>, private IMessage {
public:
    using Handle = std::shared_ptr<ParticleEntity>;

    ParticleManager();

    /// `time` is seconds, `ownPlayTime` or `untimed`. While `package` is not loaded, the entry `id`
    /// is requested and the effect waits for it. A handle that is used again keeps its first `isUI`
    /// and its last placement, and takes no `endCall`.
    Handle Add(const std::string& package, const std::string& id, float time,
               const Ref<Node>& parent, bool isDestroy, bool isUI,
               ParticleEntity::OnPlayEnd endCall = {}, int renderQueue = 0);

    /// The same as `Add`.
    Handle Create(const std::string& package, const std::string& id, float time,
                  const Ref<Node>& parent, bool isDestroy, bool isUI,
                  ParticleEntity::OnPlayEnd endCall = {}, int renderQueue = 0);

    /// Does nothing for a handle that is already back in the pool.
    void Remove(Handle handle);

    /// Fades it out and then removes it. False when it is fading already.
    bool RemoveWaitTime(const Handle& handle, float seconds);

    void Update();

    /// Destroys the timed effects and the pooled ones.
    void Clear();

    const Ref<Node>& PoolTransform() const { return poolTransform; }

private:
    void RecvMsg(int cmd, const Args& data) override;
    void LoadComplete(std::string_view resId);
    Handle TakePooled(const std::string& key);

    StringMap<std::vector<Handle>> poolDic;
    std::unordered_set<Handle> pooled;
    std::vector<Handle> particleList; ///< All but the untimed ones.
    std::vector<Handle> RemoveWaitTimeList;
    std::vector<Handle> loadList;
    Ref<Node> poolTransform;
};

} // namespace tarnwick
