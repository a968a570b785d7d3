#pragma once

#include <gmock/gmock.h>

#include "base/image.h"

namespace tarnwick {

/// As the last frame left it, counted from the bottom left.
Color32 ScreenPixel(int x, int y);

/// Drivers round differently, so each channel may be off by `tolerance`.
testing::Matcher<Color32> IsColor(Color expected, int tolerance = 2);

/// For example `CountPixels(Graphics::ReadScreen(), IsColor(Color::white))`.
int CountPixels(const Image& image, const testing::Matcher<Color32>& matcher);

void PrintTo(Color32 color, std::ostream* out);

} // namespace tarnwick
