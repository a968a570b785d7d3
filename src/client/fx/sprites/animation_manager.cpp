/*
 * Hands out animations from a pool, ticks the listed ones and starts those whose sheet arrives
 * late. `Add` lists an animation and, if its sheet is missing, also puts it on `loadList`, where
 * the `LoadComplete` message finds it. `Remove` clears `state` and parks the node; the next
 * `Update` moves the animation from the list to the pool. The flags `isListed` and `isWaiting`
 * keep it from entering either list twice.
 */
#include "client/fx/sprites/animation_manager.h"

#include "base/clock.h"
#include "base/error.h"
#include "client/core/msg_cmd.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/catalogue/sprite_atlas.h"
#include "client/resources/loading/load_manager.h"
#include "client/resources/pools/pool_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

AnimationManager::AnimationManager()
    : defaultMat(AssetLibrary::Instance().LoadBuiltin<Material>("Materials/Mat_DefaultSprite")),
      customMat(AssetLibrary::Instance().LoadBuiltin<Material>("Materials/Mat_CustomSprite")) {
    SceneObject& parking = SceneObject::Create("Animation", PoolManager::Instance().PoolRoot());
    // Being inactive, this object hides whatever is put under it, which is how `Remove` hides a
    // figure.
    parking.SetActive(false);
    animationPool = parking.GetNode();
    Message::Instance().Add(MsgCMD::LoadComplete, *this);
}

AnimationManager::Animation AnimationManager::Create(bool isDefault) {
    const Animation animation = TakeOrMake();
    animation->SetMaterial(isDefault ? defaultMat : customMat);
    return animation;
}

void AnimationManager::Add(const Animation& animation) {
    if (!animation) throw Error("there is no animation to add");
    if (!std::exchange(animation->isListed, true)) aniList.push_back(animation);
    if (ResourceManager::Instance().HasResource(animation->id)) return;
    // Comes before `Load`, so that a load that completes at once still finds the animation
    // waiting.
    if (!std::exchange(animation->isWaiting, true)) loadList.push_back(animation);
    LoadManager::Instance().Load(animation->id);
}

void AnimationManager::Remove(const Animation& animation) {
    if (!animation) return;
    animation->state = false;
    StopWaiting(animation);
    if (!animation->node) return;
    animation->SetLayer(0);
    animation->node->SetParent(animationPool);
}

std::shared_ptr<AnimationCache> AnimationManager::GetAnimationCache(const std::string& id) {
    const auto* atlas = ResourceManager::Instance().GetResource<Ref<SpriteAtlas>>(id);
    if (!atlas) return nullptr;
    // The catalogue may have unloaded the sheet and loaded it anew.
    std::shared_ptr<AnimationCache>& cache = aniCacheDic[id];
    if (!cache || cache->Atlas() != *atlas) cache = std::make_shared<AnimationCache>(*atlas);
    return cache;
}

void AnimationManager::RemoveAnimation(const std::string& id) {
    // The cache is taken out before its sheet is destroyed, so no later lookup meets it. An id
    // that was never cached is still removed from the resources.
    if (const auto cached = aniCacheDic.extract(id)) cached.mapped()->Dispose();
    ResourceManager::Instance().RemoveResource(id, true);
}

void AnimationManager::Update() {
    // Pooling happens only here, before the loop, so an animation removed by a callback stays
    // listed until the next tick and the indices do not shift.
    PoolEnded();
    const float deltaTime = Clock::Instance().DeltaTime();
    // Callbacks may add to the list, or clear it.
    for (std::size_t i = 0; i < aniList.size(); ++i) Animation(aniList[i])->Update(deltaTime);
}

void AnimationManager::Clear() {
    for (std::vector<Animation>* list : {&loadList, &aniList, &pools}) {
        // An animation that waits for its sheet is on two of these lists, so its `Dispose` has to
        // bear a second call.
        for (const Animation& animation : std::exchange(*list, {})) animation->Dispose();
    }
}

void AnimationManager::RecvMsg(int, const Args& data) {
    LoadComplete(ArgAt(data, 0).ToText());
}

void AnimationManager::LoadComplete(std::string_view resId) {
    std::erase_if(loadList, [&](const Animation& animation) {
        if (animation->id != resId) return false;
        animation->isWaiting = false;
        // One that was removed meanwhile leaves the list without starting. This call runs inside
        // `erase_if`, so it must not change `loadList` itself.
        if (animation->state) animation->LoadComplete();
        return true;
    });
}

AnimationManager::Animation AnimationManager::TakeOrMake() {
    while (!pools.empty()) {
        Animation pooled = std::move(pools.back());
        pools.pop_back();
        // Pooled animations whose object has been destroyed are dropped on the way to a usable
        // one.
        if (pooled->node) return pooled;
    }
    SceneObject& object = SceneObject::Create("Animation");
    object.AddComponent<SpriteRenderer>()->SetSortingLayerName("Animation");
    return std::make_shared<SimpleAnimation>(object.GetNode());
}

void AnimationManager::StopWaiting(const Animation& animation) {
    if (std::exchange(animation->isWaiting, false)) std::erase(loadList, animation);
}

void AnimationManager::PoolEnded() {
    std::erase_if(aniList, [&](const Animation& animation) {
        if (animation->state && animation->node) return false;
        animation->isListed = false;
        // Otherwise a sheet that comes late would start this animation after the pool had given it
        // to another caller.
        StopWaiting(animation);
        animation->Reset();
        if (animation->node) pools.push_back(animation);
        return true;
    });
}

} // namespace tarnwick
