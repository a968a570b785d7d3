#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/image.h"
#include "engine/assets/asset.h"
#include "engine/render/gl/gpu_object.h"

namespace tarnwick {

/// Shaders and read-backs see `Rgb8` as opaque, and `Alpha8` as white with that alpha.
enum class TextureFormat { Rgba8, Rgb8, Alpha8 };
enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
    TextureFormat format = TextureFormat::Rgba8;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool hasMipmaps = false;
};

/// Pixels that the graphics driver holds; no copy stays in memory. Row 0 is the bottom one.
class Texture : public Asset {
public:
    explicit Texture(const Image& image, TextureOptions options = {});

    /// Every channel starts as 0. Throws for a side that is not from 1 to `Image::maxSide`.
    Texture(int width, int height, TextureOptions options = {});

    /// One white pixel, which the engine shares.
    static Ref<Texture> White();

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return Vector2(width, height); }
    const TextureOptions& Options() const { return options; }
    void SetFilter(TextureFilter filter);
    void SetWrap(TextureWrap wrap);

    /// Takes the image's size too.
    void SetPixels(const Image& image);

    /// Replaces the part whose corner is at (x, y). Throws when it reaches outside.
    void SetPixels(const Image& image, int x, int y);

    /// The same for an `Alpha8` texture, from rows of one byte a pixel.
    void SetAlphas(std::span<const std::uint8_t> alphas, int x, int y, int columns, int rows);

    /// Keeps the pixels at the bottom left where they are. New ones are 0.
    void Resize(int newWidth, int newHeight);

    /// Waits for the driver. What lies outside the texture reads as clear.
    Image ReadPixels(int x, int y, int columns, int rows) const;
    Image ReadPixels() const { return ReadPixels(0, 0, width, height); }

protected:
    /// It has new, empty storage.
    virtual void OnAllocated() {}

    /// As the colour buffer of a new framebuffer, which is left bound.
    GpuObject Attach() const;

private:
    friend class Gpu;

    void Allocate(int newWidth, int newHeight);
    void Erase();
    void Upload(const void* bytes, int x, int y, int columns, int rows);
    void Bind(int unit);

    GpuObject storage;
    TextureOptions options;
    int width = 0;
    int height = 0;
    bool areMipmapsStale = true;
    std::optional<int> sampledQuality; ///< The quality level that its sampling is set for.
};

} // namespace tarnwick
