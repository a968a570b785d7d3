/*
 * Openings in a wall are drawn as zero alpha into a mask texture, which the material reads
 * together with the wall's rectangle. Mask and material are each obtained once and then reused,
 * while the mask's content and the rectangle are renewed on every successful call. The mask has to
 * exist before the material is taken, because it is bound at that moment.
 */
#include "client/scene/visuals/wall_hollow_out_handler.h"

#include "client/core/utils/log.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<WallHollowOutHandler> registration;

// One byte a texel is enough for cut or solid, and point filtering keeps the edges hard where
// blending would give alphas in between.
constexpr TextureOptions maskOptions{.format = TextureFormat::Alpha8,
                                     .filter = TextureFilter::Point};

// Openings are moved to the wall's corner and scaled to texels. On a wall 20 wide with a mask of
// 10, an opening that starts 4 in and is 6 wide covers texels from 2 on, 3 wide. Overlapping
// openings simply merge, and with none the mask is solid.
void DrawMask(Texture& mask, Rect wall, std::span<const Rect> openings) {
    std::vector<Rect> holes;
    for (const Rect& opening : openings) {
        // Multiplying first keeps whole units on whole texels.
        const Vector2 corner = (opening.Min() - wall.Min()) * mask.Size() / wall.Size();
        const Vector2 size = opening.Size() * mask.Size() / wall.Size();
        holes.push_back({corner.x, corner.y, size.x, size.y});
    }

    std::vector<std::uint8_t> alphas;
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            const auto holds = [&](const Rect& hole) { return hole.Contains(Vector2(x, y)); };
            alphas.push_back(std::ranges::any_of(holes, holds) ? 0 : 255);
        }
    }
    mask.SetAlphas(alphas, 0, 0, mask.Width(), mask.Height());
}

} // namespace

// Sizes are cut to whole texels, so 10.7 gives 10 and 0.9 is refused. The refusal also keeps a
// wall without extent out of the divisions in the drawing.
void WallHollowOutHandler::UpdateHollowData(Rect wallRect, std::span<const Rect> wallDatas) {
    const int width = TruncateToInt(wallRect.width);
    const int height = TruncateToInt(wallRect.height);
    if (width < 1 || height < 1) {
        return GameUtils::LogError(fmt::format("a wall of {} by {} is too small for a mask",
                                               wallRect.width, wallRect.height));
    }
    if (!markTexture) markTexture = Asset::Create<Texture>(width, height, maskOptions);
    // A failed attempt leaves the material empty, so the next call tries again with the mask
    // already made.
    if (!ownerMaterial && !TakeMaterial()) {
        return GameUtils::LogError("WallHollowOutHandler 不存在贴图");
    }
    DrawMask(*markTexture, wallRect, wallDatas);
    ownerMaterial->SetVector("_wallRect", {wallRect.Min(), wallRect.Size()});
}

bool WallHollowOutHandler::TakeMaterial() {
    const Ref<Renderer> renderer = Owner().GetComponent<Renderer>();
    ownerMaterial = renderer ? renderer->InstanceMaterial() : nullptr;
    if (ownerMaterial) ownerMaterial->SetTexture("_MarkTex", markTexture);
    return static_cast<bool>(ownerMaterial);
}

} // namespace tarnwick
