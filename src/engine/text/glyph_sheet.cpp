#include "engine/text/glyph_sheet.h"

#include "engine/render/assets/texture.h"

namespace tarnwick {

namespace {

constexpr int firstSide = 256;
constexpr int solidSide = 4;
constexpr int shelfStep = 8;

/// Each glyph brings a clear rim, so that filtering picks up neither a neighbour nor a leftover.
constexpr int rim = 1;

} // namespace

std::optional<Rect> GlyphSheet::Add(const std::vector<std::uint8_t>& alphas, int width,
                                    int height) {
    const int columns = width + 2 * rim;
    const int rows = height + 2 * rim;
    GetTexture();
    Shelf* shelf;
    while (!(shelf = FindRoom(columns, rows))) {
        if (!Grow()) return std::nullopt;
    }

    std::vector<std::uint8_t> framed(columns * rows);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&alphas[y * width], width, &framed[(y + rim) * columns + rim]);
    }
    const int x = std::exchange(shelf->usedWidth, shelf->usedWidth + columns);
    texture->SetAlphas(framed, x, shelf->y, columns, rows);
    return Rect(x + rim, shelf->y + rim, width, height);
}

void GlyphSheet::Clear() {
    shelves = {{.height = shelfStep, .usedWidth = solidSide}};
    if (!texture)
        texture =
            Asset::Create<Texture>(firstSide, firstSide, TextureOptions{TextureFormat::Alpha8});
    texture->SetAlphas(std::vector<std::uint8_t>(solidSide * solidSide, 255), 0, 0, solidSide,
                       solidSide);
}

const Ref<Texture>& GlyphSheet::GetTexture() {
    if (!texture) Clear();
    return texture;
}

GlyphSheet::Shelf* GlyphSheet::FindRoom(int width, int height) {
    height = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.usedWidth + width <= texture->Width()) return &shelf;
    }
    const int top = shelves.back().y + shelves.back().height;
    if (width > texture->Width() || top + height > texture->Height()) return nullptr;
    return &shelves.emplace_back(top, height);
}

bool GlyphSheet::Grow() {
    const int width = texture->Width();
    const int height = texture->Height();
    if (height == maxSide) return false;
    width > height ? texture->Resize(width, 2 * height) : texture->Resize(2 * width, height);
    return true;
}

} // namespace tarnwick
