/*
 * Writes PNG and JPEG files in memory with libpng and libjpeg, in varied forms: bit depths,
 * palettes, a colour key, interlacing, inks. `RowsFromTop` turns the image over for both writers,
 * and `PngRow` packs a row to match the header that `WritePng` has set. `PngChunk` and
 * `PngClaimingChunk` build chunks by hand, the latter with a size that no data backs up.
 */
#include "support/base/picture_files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "base/codec/digest.h"

namespace tarnwick {

namespace {

/// The image's rows from the top, as files hold them.
std::vector<const Color32*> RowsFromTop(const Image& image) {
    std::vector<const Color32*> rows;
    // An image keeps its bottom row first, so with 2 rows, row 1 comes out before row 0. The
    // pointers lead into the image, which has to outlive them.
    for (int y = image.height - 1; y >= 0; --y)
        rows.push_back(&image.pixels[static_cast<std::size_t>(y) * image.width]);
    return rows;
}

std::vector<std::uint8_t> PngRow(const Color32* pixels, int width, const PngKind& kind,
                                 const std::vector<Color32>& palette) {
    std::vector<std::uint8_t> row;
    const bool isWide = kind.bitDepth == 16;
    // A sample of 16 bits stores its high byte first, so 200 becomes 0xC8 0x7F and the high byte
    // alone gives the value back.
    const auto add = [&](std::uint8_t value) {
        row.push_back(value);
        if (isWide) row.push_back(0x7F);
    };
    int bits = 0;
    for (int x = 0; x < width; ++x) {
        const Color32 pixel = pixels[x];
        switch (kind.colorType) {
            case PNG_COLOR_TYPE_PALETTE:
            case PNG_COLOR_TYPE_GRAY: {
                // A palette pixel becomes its place in the palette, a grey one its top bits: 200
                // at depth 2 is 200 >> 6 = 3. Depth 16 counts as 8 here, as `add` supplies the
                // second byte.
                const int value = kind.colorType == PNG_COLOR_TYPE_PALETTE
                                      ? std::ranges::find(palette, pixel) - palette.begin()
                                      : pixel.r >> (8 - std::min(kind.bitDepth, 8));
                if (kind.bitDepth >= 8) {
                    add(static_cast<std::uint8_t>(value));
                    break;
                }
                // Small samples fill a byte from its high end. At depth 2 the second pixel has
                // `bits` 2 and shifts by 8 - 2 - 2 = 4; the unused end of the last byte stays
                // zero.
                if (bits % 8 == 0) row.push_back(0);
                row.back() |= value << (8 - kind.bitDepth - bits % 8);
                bits += kind.bitDepth;
                break;
            }
            case PNG_COLOR_TYPE_GRAY_ALPHA:
                add(pixel.r);
                add(pixel.a);
                break;
            case PNG_COLOR_TYPE_RGB:
                for (std::uint8_t value : {pixel.r, pixel.g, pixel.b}) add(value);
                break;
            default:
                for (std::uint8_t value : {pixel.r, pixel.g, pixel.b, pixel.a}) add(value);
        }
    }
    return row;
}

} // namespace

std::string WritePng(const Image& image, PngKind kind) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp png, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
    };
    png_set_write_fn(png, &file, append, nullptr);
    png_set_IHDR(png, info, image.width, image.height, kind.bitDepth, kind.colorType,
                 kind.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

    // Colours stand in order of first appearance, and `PngRow` finds its indices in the same list.
    // A palette file may have no more of them than its depth can count, such as 4 at depth 2.
    std::vector<Color32> palette;
    for (const Color32& pixel : image.pixels) {
        if (std::ranges::find(palette, pixel) == palette.end()) palette.push_back(pixel);
    }
    const auto transparent = std::ranges::find(image.pixels, 0, &Color32::a);
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> colors;
        std::vector<png_byte> alphas;
        for (const Color32& color : palette) {
            colors.push_back({color.r, color.g, color.b});
            alphas.push_back(color.a);
        }
        png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else if (kind.hasTransparentColor && transparent != image.pixels.end()) {
        // The key has to equal the stored samples exactly, so it is made as `PngRow` makes them:
        // 200 gives 200 * 256 + 127 = 51327 at depth 16 and 3 at depth 2.
        const auto wide = [&](std::uint8_t value) {
            return static_cast<png_uint_16>(kind.bitDepth == 16 ? value * 256 + 0x7F
                                                                : value >> (8 - kind.bitDepth));
        };
        png_color_16 key{0, wide(transparent->r), wide(transparent->g), wide(transparent->b),
                         wide(transparent->r)};
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    // Writes the chunks that stand before the pixels, so the palette and transparency have to be
    // set by now.
    png_write_info(png, info);

    std::vector<std::vector<std::uint8_t>> rows;
    for (const Color32* row : RowsFromTop(image))
        rows.push_back(PngRow(row, image.width, kind, palette));
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::string PngChunk(std::string_view type, std::string_view data) {
    std::string chunk(4, '\0');
    png_save_uint_32(reinterpret_cast<png_bytep>(chunk.data()), data.size());
    // The checksum covers the type and the data but not the length.
    Digest crc(DigestKind::Crc32);
    crc.Add(type);
    crc.Add(data);
    return chunk.append(type).append(data).append(crc.Finish());
}

std::string PngClaimingChunk(std::string_view type, std::uint32_t size) {
    // The signature, the 12 bytes of length, type and checksum around a chunk, and the header's 13
    // bytes of data make 33. The claimed length goes there and the type after it.
    constexpr std::size_t signatureAndHeader = 8 + 12 + 13;
    std::string png = WritePng(Image(1, 1), {PNG_COLOR_TYPE_RGBA}).substr(0, signatureAndHeader);
    png.resize(png.size() + 4);
    png_save_uint_32(reinterpret_cast<png_bytep>(&png[signatureAndHeader]), size);
    return png.append(type);
}

std::string WriteJpeg(const Image& image, JpegKind kind, bool isProgressive) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);

    const bool isInk = kind == JpegKind::Cmyk || kind == JpegKind::AdobeCmyk;
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = kind == JpegKind::Grey ? 1 : isInk ? 4 : 3;
    jpeg.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : isInk ? JCS_CMYK : JCS_RGB;
    // Reads `in_color_space` and sets the other parameters anew, so it stands after the one and
    // before the quality, marker and progression.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, TRUE);
    // The defaults for CMYK turn the marker on, so the plain kind has to turn it off.
    if (isInk) jpeg.write_Adobe_marker = kind == JpegKind::AdobeCmyk;
    if (isProgressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);

    std::vector<JSAMPLE> row;
    for (const Color32* pixels : RowsFromTop(image)) {
        row.clear();
        for (int x = 0; x < image.width; ++x) {
            const Color32 pixel = pixels[x];
            if (kind == JpegKind::Grey) {
                row.push_back(pixel.r);
            } else if (!isInk) {
                row.insert(row.end(), {pixel.r, pixel.g, pixel.b});
            } else {
                // Full ink of the darkest channel as black, the rest as colour.
                const std::uint8_t light = std::max({pixel.r, pixel.g, pixel.b});
                // For the pixel (200, 100, 0) `light` is 200, the inks are 0, 128 and 255 and
                // black is 55; the Adobe kind stores 255, 127, 0 and 200. A black pixel has
                // `light` 0 and takes full ink, which avoids dividing by zero.
                const auto ink = [&](std::uint8_t value) {
                    return static_cast<JSAMPLE>(light ? 255 - value * 255 / light : 255);
                };
                std::array<JSAMPLE, 4> inks{ink(pixel.r), ink(pixel.g), ink(pixel.b),
                                            static_cast<JSAMPLE>(255 - light)};
                for (JSAMPLE value : inks)
                    row.push_back(kind == JpegKind::AdobeCmyk ? 255 - value : value);
            }
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&jpeg, &pointer, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // `bytes` and `size` are final once the compression has finished. libjpeg took the memory with
    // `malloc`, so it is copied here and then freed.
    std::string file(reinterpret_cast<char*>(bytes), size);
    std::free(bytes);
    return file;
}

} // namespace tarnwick
