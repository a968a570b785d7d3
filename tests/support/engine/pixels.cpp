/*
 * Reads colours back from the rendered screen and compares them in bytes, through a matcher that
 * serves for a single pixel as well as for counting over an image.
 */
#include "support/engine/pixels.h"

#include "engine/render/graphics.h"

namespace tarnwick {

namespace {

MATCHER_P2(IsNearColor, color, tolerance, "") {
    // The largest difference of the four channels decides: against 255 with a tolerance of 2, 253
    // matches and 252 does not.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g),
                     std::abs(arg.b - color.b), std::abs(arg.a - color.a)}) <= tolerance;
}

} // namespace

Color32 ScreenPixel(int x, int y) {
    return Graphics::ReadPixels(nullptr, x, y, 1, 1).At(0, 0);
}

testing::Matcher<Color32> IsColor(Color expected, int tolerance) {
    return IsNearColor(expected.ToBytes(), tolerance);
}

int CountPixels(const Image& image, const testing::Matcher<Color32>& matcher) {
    return std::ranges::count_if(image.pixels,
                                 [&](Color32 pixel) { return matcher.Matches(pixel); });
}

void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

} // namespace tarnwick
