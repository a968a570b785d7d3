#pragma once

#include <string>
#include <vector>

#include "base/maths.h"
#include "base/text.h"
#include "engine/assets/asset.h"

namespace tarnwick {

class Sprite;
class Texture;

/// One picture in a `SpriteAtlas`, with its empty margins trimmed off. All in pixels.
struct SpriteData {
    void Declare(Fields& fields);

    std::string name;
    int x = 0, y = 0, w = 0, h = 0; ///< In the texture.
    int ox = 0, oy = 0;             ///< Of the trimmed picture inside the untrimmed one.
    int sw = 0, sh = 0;             ///< Untrimmed.
    Ref<Sprite> sprite;             ///< Made on first use.
};

struct AnimationData {
    void Declare(Fields& fields);

    std::string name;
    int totalFrame = 0;
    int frameRate = 0;
    std::vector<std::string> frames;
};

/// Named pictures in one texture, and the sheet animations that are made of them.
class SpriteAtlas final : public Asset {
public:
    /// Pixels to take off each side of a picture.
    struct Margins {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    /// Empty for an unknown name. The sprite is made once: a later call gets the same one, whatever
    /// it asks for. Without a pivot it turns about the centre of the untrimmed picture.
    Ref<Sprite> GetSprite(std::string_view spriteName, std::optional<Vector2> pivot,
                          Margins remove);

    /// Null for an unknown name.
    const AnimationData* FindAnimation(std::string_view animationName) const;

    void BuildMaps();

    /// Lets go of the pictures. Sprites that are in use keep their texture.
    void Release();

    void Declare(Fields& fields) override;

    std::vector<SpriteData> datas;
    Ref<Texture> texture;
    std::vector<AnimationData> animations;

private:
    std::string sheetName;
    StringMap<SpriteData*> dataDic;
    StringMap<const AnimationData*> animationDic;
};

} // namespace tarnwick
