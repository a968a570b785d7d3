#pragma once

#include "widgets/sprites/atlas.h"
#include "widgets/sprites/picture_widget.h"

namespace tarnwick {

enum class ClickSound { CommonClick, CommonBack, None };

/// Shows a sprite of an atlas, or nothing while the atlas has none of that name.
class SpriteWidget final : public PictureWidget {
public:
    const Ref<Atlas>& GetAtlas() const { return atlas; }
    void SetAtlas(Ref<Atlas> value) { Change(atlas, std::move(value)); }
    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string value) { Change(spriteName, std::move(value)); }

    /// Gives it the size that its sprite has in the atlas.
    void FitToSprite() { SetSize(NaturalSize()); }

    void Declare(Fields& fields) override;

    ClickSound soundType = ClickSound::CommonClick;

private:
    Vector2 NaturalSize() const override;
    Paint BuildShape(QuadList& quads) override;
    const AtlasSprite* FindSprite() const { return atlas ? atlas->Find(spriteName) : nullptr; }

    Ref<Atlas> atlas;
    std::string spriteName;
};

} // namespace tarnwick
