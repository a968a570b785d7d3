/*
 * Cuts sprites out of one shared texture by name and looks up the animations that belong to it.
 * The declared fields fill the lists, BuildMaps indexes them, and only then do GetSprite and
 * FindAnimation find anything. Release ends the pictures' part of this but leaves the animations.
 */
#include "client/resources/catalogue/sprite_atlas.h"

#include "engine/object/fields.h"
#include "engine/render/assets/sprite.h"

namespace tarnwick {

namespace {
const Registration<SpriteAtlas> registration;
}

// `sprite` is left out because GetSprite makes it from the other fields.
void SpriteData::Declare(Fields& fields) {
    fields("name", name);
    fields("x", x);
    fields("y", y);
    fields("w", w);
    fields("h", h);
    fields("ox", ox);
    fields("oy", oy);
    fields("sw", sw);
    fields("sh", sh);
}

void AnimationData::Declare(Fields& fields) {
    fields("name", name);
    fields("totalFrame", totalFrame);
    fields("frameRate", frameRate);
    fields("frames", frames);
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName, std::optional<Vector2> pivot,
                                   Margins remove) {
    const auto found = dataDic.find(spriteName);
    if (found == dataDic.end() || !texture) return nullptr;
    SpriteData& data = *found->second;
    if (data.sprite) return data.sprite;

    const Vector2 size(data.w, data.h);
    // The pivot is a fraction of the trimmed size. With w 40, h 20, ox 10, oy 0, sw 60 and sh 40
    // it is ((30, 20) - (10, 0)) / (40, 20) = (0.5, 1).
    const Vector2 centre = (Vector2(data.sw, data.sh) * 0.5f - Vector2(data.ox, data.oy)) / size;
    const Vector2 corner(data.x, data.y);
    const Rect rect = Rect::FromCorners(corner + Vector2(remove.left, remove.top),
                                        corner + size - Vector2(remove.right, remove.bottom));
    data.sprite = Asset::Create<Sprite>(texture, rect, pivot.value_or(centre));
    data.sprite->SetName(data.name);
    return data.sprite;
}

const AnimationData* SpriteAtlas::FindAnimation(std::string_view animationName) const {
    const auto found = animationDic.find(animationName);
    return found == animationDic.end() ? nullptr : found->second;
}

// The maps point into the two vectors, so neither may grow or be reordered afterwards. Of equal
// names the first counts.
void SpriteAtlas::BuildMaps() {
    for (SpriteData& data : datas) dataDic.emplace(data.name, &data);
    for (const AnimationData& animation : animations)
        animationDic.emplace(animation.name, &animation);
}

void SpriteAtlas::Release() {
    // The map goes along with the list, or its pointers would dangle.
    dataDic.clear();
    datas.clear();
    texture = nullptr;
}

void SpriteAtlas::Declare(Fields& fields) {
    fields("name", sheetName);
    fields("datas", datas);
    fields("texture", texture);
    fields("animations", animations);
}

} // namespace tarnwick
