#pragma once

#include <string>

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

enum class JpegKind { Colour, Grey, Cmyk, AdobeCmyk };

/// At the best quality. Grey stores the red channel; CMYK stores the ink of the colours, inverted
/// as Photoshop writes it in the Adobe kind.
std::string WriteJpeg(const Image& image, JpegKind kind, bool isProgressive = false);

} // namespace tarnwick
