/*
 * Finds the animations of one sheet by action and direction, and gets their sprites from the atlas
 * on first use, so that later calls share the same frames.
 */
#include "client/fx/sprites/animation_cache.h"

#include "client/resources/catalogue/sprite_atlas.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/assets/texture.h"

namespace tarnwick {

const AnimationData* AnimationCache::GetAnimationData(ActionType action, int direction) const {
    if (!spriteAtlas) return nullptr;
    const AnimationData* data =
        spriteAtlas->FindAnimation(fmt::format("{}_{}", static_cast<int>(action), direction));
    // Guards the users of the data against dividing by a zero frame count or rate.
    const bool canPlay =
        data && data->totalFrame > 0 && data->frameRate > 0 && !data->frames.empty();
    return canPlay ? data : nullptr;
}

AnimationCache::Frames AnimationCache::GetSpriteDatas(ActionType action, int direction) {
    if (const auto cut = aniDic.find({action, direction}); cut != aniDic.end()) return cut->second;
    const AnimationData* data = GetAnimationData(action, direction);
    // A failure is not stored, so the next call looks again.
    if (!data) return nullptr;

    const auto frames = std::make_shared<std::vector<Ref<Sprite>>>();
    for (const std::string& name : data->frames)
        frames->push_back(spriteAtlas->GetSprite(name, std::nullopt, {}));
    return aniDic[{action, direction}] = frames;
}

void AnimationCache::Dispose() {
    aniDic.clear();
    if (!spriteAtlas) return;
    // The texture goes first, as it is reached through the sheet.
    if (spriteAtlas->texture) spriteAtlas->texture->DestroyNow();
    spriteAtlas->DestroyNow();
}

} // namespace tarnwick
