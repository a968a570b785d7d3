/*
 * Keeps pixels in an OpenGL texture and moves them in and out. `Allocate` makes the storage,
 * writes from memory end in `Upload`, and `ReadPixels` and `Erase` reach the pixels through a
 * temporary framebuffer. Mipmaps and sampling are set up late: changes only mark them as stale,
 * and `Bind` brings them up to date before the texture is used. Files and a few built-in plain
 * textures become assets through the registrations here.
 */
#include "engine/render/assets/texture.h"

#include <GLES3/gl3.h>

#include "base/error.h"
#include "base/text.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/importer.h"
#include "engine/loop/application.h"

namespace tarnwick {

namespace {

/// Below this quality level, textures with mipmaps are sampled at half size and from one level.
constexpr int fullQuality = 2;

struct Layout {
    GLint stored;
    GLenum given;
    std::size_t bytesPerPixel;
};

Layout LayoutOf(TextureFormat format) {
    // Indexed by the enum's value, so the rows must stay in the order of `TextureFormat`.
    constexpr Layout layouts[] = {{GL_RGBA8, GL_RGBA, 4}, {GL_RGB8, GL_RGB, 3}, {GL_R8, GL_RED, 1}};
    return layouts[static_cast<int>(format)];
}

GLint MinificationOf(const TextureOptions& options, bool isFullQuality) {
    if (options.filter == TextureFilter::Point) {
        return options.hasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    }
    if (!options.hasMipmaps) return GL_LINEAR;
    // Full quality blends between two mipmap levels, and lower quality reads just the nearest one.
    return isFullQuality ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

/// Words between the name and the extension choose the options: "Water.repeat.mipmaps.png".
TextureOptions OptionsOf(std::string_view path) {
    TextureOptions options;
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    const std::vector<std::string_view> words = Split(path.substr(path.rfind('/') + 1), '.');
    // The first word is the name itself, so a file called "repeat.png" does not repeat. Words that
    // match no option are ignored.
    for (const std::string_view word : std::span(words).subspan(1)) {
        if (word == "repeat") options.wrap = TextureWrap::Repeat;
        if (word == "point") options.filter = TextureFilter::Point;
        if (word == "mipmaps") options.hasMipmaps = true;
    }
    return options;
}

// The colour is a template argument, so each instance is a plain function that takes nothing, as
// the registrations below use it.
template <Color32 color>
Ref<Asset> MakePlain() {
    return Asset::Create<Texture>(Image(1, 1, color));
}

const Registration<Texture> registration;
const ProvidedAsset white("Textures/White", MakePlain<Color32{255, 255, 255, 255}>);
const ProvidedAsset black("Textures/Black", MakePlain<Color32{0, 0, 0, 255}>);
const ProvidedAsset clear("Textures/Clear", MakePlain<Color32{}>);
const ProvidedAsset flatNormal("Textures/FlatNormal", MakePlain<Color32{128, 128, 255, 255}>);

const Importer importer({".png", ".jpg", ".jpeg"}, [](AssetFile& file) -> Ref<Object> {
    return Asset::Create<Texture>(Image::Decode(file.bytes), OptionsOf(file.origin));
});

} // namespace

Texture::Texture(const Image& image, TextureOptions options) : options(options) {
    SetPixels(image);
}

Texture::Texture(int width, int height, TextureOptions options) : options(options) {
    Allocate(width, height);
    Erase();
}

Ref<Texture> Texture::White() {
    return AssetLibrary::Instance().LoadBuiltin<Texture>("Textures/White");
}

void Texture::SetFilter(TextureFilter filter) {
    options.filter = filter;
    // An empty quality equals no level, so the next `Bind` sets the sampling again.
    sampledQuality.reset();
}

void Texture::SetWrap(TextureWrap wrap) {
    options.wrap = wrap;
    sampledQuality.reset();
}

void Texture::SetPixels(const Image& image) {
    // The constructor arrives here without storage and so always allocates. Later images of the
    // same size reuse what is there.
    if (!storage || image.width != width || image.height != height) {
        Allocate(image.width, image.height);
    }
    SetPixels(image, 0, 0);
}

void Texture::SetPixels(const Image& image, int x, int y) {
    if (options.format == TextureFormat::Rgba8) {
        return Upload(image.pixels.data(), x, y, image.width, image.height);
    }
    // The other formats hold fewer channels than `Color32`, so the pixels are packed tightly
    // first: the alpha alone, or red, green and blue.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(image.pixels.size() * LayoutOf(options.format).bytesPerPixel);
    for (const Color32 pixel : image.pixels) {
        if (options.format == TextureFormat::Alpha8) {
            bytes.push_back(pixel.a);
        } else {
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    Upload(bytes.data(), x, y, image.width, image.height);
}

void Texture::SetAlphas(std::span<const std::uint8_t> alphas, int x, int y, int columns, int rows) {
    if (options.format != TextureFormat::Alpha8) throw Error("the texture is not one of alphas");
    // The product is taken in 64 bits, so large sizes cannot overflow it. Surplus alphas are
    // ignored.
    if (std::ssize(alphas) < std::int64_t{columns} * rows) {
        throw Error("{} alphas do not fill {}x{} pixels", alphas.size(), columns, rows);
    }
    Upload(alphas.data(), x, y, columns, rows);
}

void Texture::Resize(int newWidth, int newHeight) {
    // Read before `Allocate`, which replaces the storage and its pixels. Going from 4x4 to 6x2
    // keeps the 4x2 pixels at the bottom left.
    const Image kept = ReadPixels(0, 0, std::min(width, newWidth), std::min(height, newHeight));
    Allocate(newWidth, newHeight);
    Erase();
    SetPixels(kept, 0, 0);
}

Image Texture::ReadPixels(int x, int y, int columns, int rows) const {
    Image image(columns, rows);
    // Held until the end, because `glReadPixels` reads from the framebuffer that is bound.
    const GpuObject framebuffer = Attach();

    // The driver is free to give anything for pixels outside, so it is only asked for the others.
    const auto clamp = [](std::int64_t value, int size) {
        return static_cast<int>(Clamp<std::int64_t>(value, 0, size));
    };
    const int left = clamp(x, width);
    const int bottom = clamp(y, height);
    // Reading 4 columns from x = -2 gives left = 0 and an inside width of 2, which is pasted at
    // column 2 of the result. The sums are in 64 bits so that they cannot overflow.
    Image inside(clamp(std::int64_t{x} + columns, width) - left,
                 clamp(std::int64_t{y} + rows, height) - bottom);
    if (inside.pixels.empty()) return image;
    glReadPixels(left, bottom, inside.width, inside.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 inside.pixels.data());
    // The alpha is stored in the red channel. The swizzle that `Allocate` sets works only for
    // sampling in shaders, so a read has to move it by hand.
    if (options.format == TextureFormat::Alpha8) {
        for (Color32& pixel : inside.pixels) pixel = {255, 255, 255, pixel.r};
    }
    image.Paste(inside, left - x, bottom - y);
    return image;
}

GpuObject Texture::Attach() const {
    GpuObject framebuffer(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage.Id(), 0);
    return framebuffer;
}

void Texture::Allocate(int newWidth, int newHeight) {
    // Checked before anything changes, so a refused size leaves the texture as it was.
    if (std::min(newWidth, newHeight) < 1 || std::max(newWidth, newHeight) > Image::maxSide) {
        throw Error("a texture cannot be {}x{} pixels", newWidth, newHeight);
    }
    width = newWidth;
    height = newHeight;
    storage = GpuObject(GpuObject::Kind::Texture);
    // A new texture object has neither mipmaps nor the chosen sampling, so both count as stale.
    areMipmapsStale = true;
    sampledQuality.reset();

    const Layout layout = LayoutOf(options.format);
    glBindTexture(GL_TEXTURE_2D, storage.Id());
    // A null pointer reserves storage with undefined contents. Callers must erase it or fill it
    // whole.
    glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, width, height, 0, layout.given, GL_UNSIGNED_BYTE,
                 nullptr);
    if (options.format == TextureFormat::Alpha8) {
        // Shaders then sample white, with the stored red channel as alpha.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    // While the constructor runs, this reaches only the empty version of `Texture` itself, so a
    // subclass hears of later allocations alone.
    OnAllocated();
}

void Texture::Erase() {
    // Clearing through a framebuffer needs no block of zeros in memory.
    const GpuObject framebuffer = Attach();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Texture::Upload(const void* bytes, int x, int y, int columns, int rows) {
    // The signs are tested first. After that, `width - x` cannot overflow, as `x + columns` could.
    if (std::min({x, y, columns, rows}) < 0 || columns > width - x || rows > height - y) {
        throw Error("{}x{} pixels at ({}, {}) reach outside the texture", columns, rows, x, y);
    }
    glBindTexture(GL_TEXTURE_2D, storage.Id());
    // Rows come without padding. By default OpenGL expects each to start at a multiple of 4 bytes,
    // and would misread `Rgb8` rows of 3 pixels, which take 9 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows, LayoutOf(options.format).given,
                    GL_UNSIGNED_BYTE, bytes);
    areMipmapsStale = true;
}

void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, storage.Id());
    // The exchange stands first so that the flag is cleared even for a texture without mipmaps.
    // Many uploads before one `Bind` cost a single rebuild.
    if (std::exchange(areMipmapsStale, false) && options.hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);

    const int quality = Application::Instance().qualityLevel;
    // Sampling parameters belong to the texture object, so they are set again only after a reset
    // or when the quality level changes.
    if (std::exchange(sampledQuality, quality) == quality) return;
    const bool isFullQuality = quality >= fullQuality;
    const GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinificationOf(options, isFullQuality));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    options.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    // The condition becomes 0 or 1. A least level of 1 skips the full-size image and starts at the
    // half-size one.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, options.hasMipmaps && !isFullQuality);
}

} // namespace tarnwick
