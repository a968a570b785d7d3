/*
 * Turns a piece of a texture into quads. `BuildPicture` is the entry for subclasses: it applies
 * the flip to its own copy of the picture, then draws it as a plain quad, nine slices, a bar or a
 * pie. Because flipping happens first, the drawing methods need not know of it.
 */
#include "widgets/sprites/picture_widget.h"

#include "engine/render/assets/material.h"
#include "widgets/core/widget_shaders.h"

namespace tarnwick {

void PictureWidget::Declare(Fields& fields) {
    Widget::Declare(fields);
    fields("type", type);
    fields("flip", flip);
    fields("fillAmount", fillAmount);
    fields("fillDirection", fillDirection);
    fields("isFillInverted", isFillInverted);
    fields("material", material);
}

Paint PictureWidget::BuildPicture(QuadList& quads, Picture picture) const {
    Rect& uv = picture.uv;
    if (flip == Flip::Horizontal || flip == Flip::Both) {
        // Mirrors by starting at the far edge with a negative width: x 0.25 and width 0.5 become
        // 0.75 and -0.5. The left and right borders trade places to stay with their edges of the
        // picture.
        uv = {uv.Max().x, uv.y, -uv.width, uv.height};
        std::swap(picture.border.x, picture.border.z);
    }
    if (flip == Flip::Vertical || flip == Flip::Both) {
        uv = {uv.x, uv.Max().y, uv.width, -uv.height};
        std::swap(picture.border.y, picture.border.w);
    }

    if (type == SpriteType::Filled) {
        fillDirection == FillDirection::Radial ? AddPie(quads, uv) : AddBar(quads, uv);
    } else if (type == SpriteType::Sliced && picture.border != Vector4()) {
        AddSlices(quads, picture);
    } else {
        quads.Add(DrawnRect(), uv, Tint());
    }
    return material ? Paint{material, picture.texture} : PicturePaint(picture.texture);
}

void PictureWidget::AddSlices(QuadList& quads, const Picture& picture) const {
    const Rect area = DrawnRect();
    const Vector2 low(picture.border.x, picture.border.y);
    const Vector2 high(picture.border.z, picture.border.w);
    // Shrinks the borders when they don't fit: 30 and 30 in a width of 40 become 20 each, with no
    // middle left. The lower bound of 1 avoids dividing by zero without a border, and the upper
    // one keeps borders from growing.
    const Vector2 squeeze = min(area.Size() / max(low + high, 1.0f), 1.0f);
    // Texture coordinates per texel, negative along a flipped axis. The texture cuts use the full
    // border even when the drawn one is squeezed.
    const Vector2 texel = picture.uv.Size() / max(picture.size, 1.0f);

    const Vector2 cuts[] = {area.Min(), area.Min() + low * squeeze, area.Max() - high * squeeze,
                            area.Max()};
    const Vector2 uvCuts[] = {picture.uv.Min(), picture.uv.Min() + low * texel,
                              picture.uv.Max() - high * texel, picture.uv.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vector2* at) {
                return Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            // Leaves out cells without extent, such as the left column when that border is 0.
            if (cell(cuts).width > 0 && cell(cuts).height > 0)
                quads.Add(cell(cuts), cell(uvCuts), Tint());
        }
    }
}

void PictureWidget::AddBar(QuadList& quads, const Rect& uv) const {
    const float amount = Clamp01(fillAmount);
    // Inverted, the bar grows from the far end: an amount of 0.3 covers 0.7 to 1. Cutting the same
    // part from the area and the texture uncovers the picture instead of squashing it.
    const float start = isFillInverted ? 1 - amount : 0;
    const Rect part = fillDirection == FillDirection::Horizontal ? Rect{start, 0, amount, 1}
                                                                 : Rect{0, start, 1, amount};
    if (amount > 0) quads.Add(PieceOf(DrawnRect(), part), PieceOf(uv, part), Tint());
}

void PictureWidget::AddPie(QuadList& quads, const Rect& uv) const {
    const Rect area = DrawnRect();
    const auto cornerAt = [&](Vector2 fraction) {
        return QuadList::Corner{PointIn(area, fraction), PointIn(uv, fraction), Tint()};
    };
    const auto onRim = [&](float turns) {
        // Capping at the fill amount ends the last quad on the exact angle.
        const float angle = std::min(turns, fillAmount) * glm::two_pi<float>();
        const Vector2 ray(isFillInverted ? -std::sin(angle) : std::sin(angle), std::cos(angle));
        // Stretches the ray from the centre until it meets the edge of the unit square: an eighth
        // of a turn lands on the corner (1, 1).
        return cornerAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // Each quad covers up to a quarter turn, and its middle rim point falls on a corner of the
    // rectangle. At 0.3 the second quad has rim points at 0.25, 0.3 and 0.3, which leaves a
    // triangle.
    for (float turns = 0; turns < Clamp01(fillAmount); turns += 0.25f) {
        quads.Add(
            {cornerAt(Vector2(0.5f)), onRim(turns), onRim(turns + 0.125f), onRim(turns + 0.25f)});
    }
}

} // namespace tarnwick
