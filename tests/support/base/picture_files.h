#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/image.h"

namespace tarnwick {

// Picture files of the kinds that the client must read, written with the libraries' own encoders.
// The image is given as it should read back.

struct PngKind {
    int colorType;    ///< PNG_COLOR_TYPE_...
    int bitDepth = 8; ///< 16-bit channels get a low byte that reading must drop.
    bool isInterlaced = false;
    /// For grey and RGB: this colour is stored as transparent (tRNS); it must be the only one
    /// with alpha 0, and every other alpha is 255.
    bool hasTransparentColor = false;
};

/// Grey kinds store the red channel. A palette holds the image's distinct colours.
std::string WritePng(const Image& image, PngKind kind);

/// One PNG chunk: its length, `type`, `data` and checksum.
std::string PngChunk(std::string_view type, std::string_view data);

/// A 1 x 1 PNG that ends with the length and type of a chunk that claims `size` bytes, which are
/// not there. By default the most that a chunk can claim.
std::string PngClaimingChunk(std::string_view type, std::uint32_t size = 0x7FFF'FFFF);

enum class JpegKind { Colour, Grey, Cmyk, AdobeCmyk };

/// At the best quality. Grey stores the red channel; CMYK stores the ink of the colours, inverted
/// as Photoshop writes it in the Adobe kind.
std::string WriteJpeg(const Image& image, JpegKind kind, bool isProgressive = false);

} // namespace tarnwick
