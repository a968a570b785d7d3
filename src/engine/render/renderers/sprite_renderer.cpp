/*
 * Turns a sprite into one world-space quad, using the node's matrix for its edges and the sprite's
 * own rectangle for size and pivot. Flipping makes the rectangle's width or height negative while
 * the texture coordinates stay put, which mirrors the picture.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/object/fields.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<SpriteRenderer> registration;
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect rect = sprite ? FlippedRect() : Rect{};
    // A flipped rectangle has negative sizes, which a box must not have, hence `abs`.
    return Bounds::FromCenter({rect.Center(), 0}, {abs(rect.Size()), 0})
        .Transformed(GetNode().LocalToWorld());
}

void SpriteRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("flipX", flipX);
    fields("flipY", flipY);
}

void SpriteRenderer::Draw(DrawList& list) {
    Texture* texture = sprite ? sprite->GetTexture().Get() : nullptr;
    if (!texture) return;

    const Matrix4& transform = Owner().GetNode().LocalToWorld();
    const Rect rect = FlippedRect();
    // The first two columns of the matrix are the node's x and y axes in the world, scale
    // included; the fourth is its position.
    const Vector3 right = Vector3(transform[0]) * rect.width;
    const Vector3 up = Vector3(transform[1]) * rect.height;
    const Vector3 corner = transform[3] + transform[0] * rect.x + transform[1] * rect.y;
    const Vector3 center = corner + (right + up) * 0.5f;
    // Half the summed edge lengths is never less than half the diagonal: edges of 3 and 4 at right
    // angles give 3.5 against 2.5.
    if (!list.Sees(center, (length(right) + length(up)) * 0.5f)) return;

    DrawItem item = MakeItem(center);
    item.texture = texture;
    const Rect uv = sprite->UvRect();
    const Color32 tint = color.ToBytes();
    const std::span<Vertex> quad = list.AddQuads(item, 1);
    quad[0] = {corner, uv.Min(), tint};
    quad[1] = {corner + up, {uv.x, uv.Max().y}, tint};
    quad[2] = {corner + up + right, uv.Max(), tint};
    quad[3] = {corner + right, {uv.Max().x, uv.y}, tint};
}

// Needs a sprite, which both callers check. Flipped in x, a rectangle from -1 with width 4 starts
// at 1 with width -4, and so covers -3 to 1.
Rect SpriteRenderer::FlippedRect() const {
    const Rect rect = sprite->LocalRect();
    const Vector2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    return {rect.x * flip.x, rect.y * flip.y, rect.width * flip.x, rect.height * flip.y};
}

} // namespace tarnwick
