#pragma once

#include "base/single.h"
#include "base/text.h"
#include "client/core/message.h"
#include "client/fx/sprites/simple_animation.h"

namespace tarnwick {

/// Pools sprite-sheet animations, loads their sheets and ticks them, in game time. An animation
/// whose object is destroyed, as with its scene, is simply forgotten.
class AnimationManager : public Single<AnimationManager>, public IMessage {
public:
    using Animation = std::shared_ptr<SimpleAnimation>;

    AnimationManager();

    /// With the default material for sprites, or the game's own. Play it, then add it.
    Animation Create(bool isDefault);

    /// Its sheet is loaded if need be, and it starts when that has come.
    void Add(const Animation& animation);

    /// Hides it now. The next tick pools it, and from then on it is someone else's.
    void Remove(const Animation& animation);

    /// Null while the sheet is not loaded.
    std::shared_ptr<AnimationCache> GetAnimationCache(const std::string& id);

    /// Unloads a sheet.
    void RemoveAnimation(const std::string& id);

    void Update();

    /// Disposes of every animation.
    void Clear();

    void RecvMsg(int cmd, const Args& data) override;
    void LoadComplete(std::string_view resId);

private:
    Animation TakeOrMake();
    void StopWaiting(const Animation& animation);
    void PoolEnded();

    StringMap<std::shared_ptr<AnimationCache>> aniCacheDic;
    std::vector<Animation> aniList;
    std::vector<Animation> loadList;
    std::vector<Animation> pools;
    Ref<Node> animationPool;
    Ref<Material> defaultMat;
    Ref<Material> customMat;
};

} // namespace tarnwick
