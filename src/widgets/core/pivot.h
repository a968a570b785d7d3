#pragma once

#include "base/maths.h"

namespace tarnwick {

/// One of nine places on a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vector2 FractionOf(Pivot pivot) {
    const int place = static_cast<int>(pivot);
    return Vector2(place % 3, 2 - place / 3) * 0.5f;
}

inline Vector2 PointIn(const Rect& rect, Vector2 fraction) {
    return rect.Min() + rect.Size() * fraction;
}

/// The piece of `rect` that `fractions` marks out.
inline Rect PieceOf(const Rect& rect, const Rect& fractions) {
    return Rect::FromCorners(PointIn(rect, fractions.Min()), PointIn(rect, fractions.Max()));
}

inline constexpr Rect wholeRect{0, 0, 1, 1};

enum class Axes { Horizontal, Vertical, Both };

/// 1 along each of the axes, else 0.
inline Vector2 MaskOf(Axes axes) {
    return Vector2(axes != Axes::Vertical, axes != Axes::Horizontal);
}

} // namespace tarnwick
