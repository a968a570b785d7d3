#pragma once

#include "widgets/core/widget.h"

namespace tarnwick {

/// `Sliced` keeps the border as it is and stretches the middle; with no border it is `Simple`.
enum class SpriteType { Simple, Sliced, Filled };

/// From the left, from the bottom, or clockwise from the top.
enum class FillDirection { Horizontal, Vertical, Radial };

enum class Flip { None, Horizontal, Vertical, Both };

/// A widget that shows a piece of a texture.
class PictureWidget : public Widget {
public:
    SpriteType Type() const { return type; }
    void SetType(SpriteType value) { Change(type, value); }
    Flip GetFlip() const { return flip; }
    void SetFlip(Flip value) { Change(flip, value); }

    /// From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, std::isnan(value) ? 0 : Clamp01(value)); }
    FillDirection GetFillDirection() const { return fillDirection; }
    void SetFillDirection(FillDirection value) { Change(fillDirection, value); }
    bool IsFillInverted() const { return isFillInverted; }
    void SetFillInverted(bool value) { Change(isFillInverted, value); }

    /// Takes the place of the toolkit's own material, and with it of clipping and greying.
    const Ref<Material>& GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> value) { Change(material, std::move(value)); }

    void Declare(Fields& fields) override;

protected:
    struct Picture {
        Ref<Texture> texture;
        Rect uv;
        Vector2 size; ///< In texels, as is the border.
        Vector4 border;
    };

    Paint BuildPicture(QuadList& quads, Picture picture) const;

private:
    void AddSlices(QuadList& quads, const Picture& picture) const;
    void AddBar(QuadList& quads, const Rect& uv) const;
    void AddPie(QuadList& quads, const Rect& uv) const;

    SpriteType type = SpriteType::Sliced;
    Flip flip = Flip::None;
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool isFillInverted = false;
    Ref<Material> material;
};

} // namespace tarnwick
