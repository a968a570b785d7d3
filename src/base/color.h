/*
 * Holds colours in two forms: floats for arithmetic and bytes for storage. Arithmetic passes
 * through `Vector4` and back without clamping, so a sum may leave 0 to 1 until `ToBytes` brings it
 * into range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/maths.h"

namespace tarnwick {

/// A colour as pixels and vertices store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // A default `Color32` is transparent, while a default `Color` is opaque black.
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

/// Channels from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // Only declared here, because `Color` is still incomplete inside its own body; the values
    // follow the class.
    static const Color white;
    static const Color black;
    static const Color clear;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static Color FromVector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of HTML's basic colour names.
    static std::optional<Color> FromHtml(std::string_view text);

    Vector4 ToVector() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color32 ToBytes() const {
        const auto byte = [](float v) {
            // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128, and 1 gives 255.5, cut to
            // 255. NaN fails `v > 0` and becomes 0.
            return static_cast<std::uint8_t>(v > 0 ? std::min(v, 1.0f) * 255 + 0.5f : 0);
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }

    friend Color operator+(Color x, Color y) { return FromVector(x.ToVector() + y.ToVector()); }
    friend Color operator-(Color x, Color y) { return FromVector(x.ToVector() - y.ToVector()); }
    friend Color operator*(Color x, Color y) { return FromVector(x.ToVector() * y.ToVector()); }
    friend Color operator*(Color x, float factor) { return FromVector(x.ToVector() * factor); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

} // namespace tarnwick
