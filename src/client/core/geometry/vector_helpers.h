/*
 * Gives component-wise vector arithmetic the form of plain function calls, and adds up a vector's
 * four components.
 */
#pragma once

#include "base/maths.h"

namespace tarnwick::VectorHelpers {

// Arithmetic component by component, as shaders do it.

inline Vector2 Mul(Vector2 a, Vector2 b) {
    return a * b;
}
inline Vector4 Mul(Vector4 a, Vector4 b) {
    return a * b;
}
inline Vector4 Div(Vector4 a, Vector4 b) {
    return a / b;
}
inline Vector4 Sin(Vector4 value) {
    return glm::sin(value);
}
// Each component has its own exponent: (2, 3, 4, 5) with (1, 2, 0, 1) gives (2, 9, 1, 5).
inline Vector4 Pow(Vector4 value, Vector4 exponent) {
    return glm::pow(value, exponent);
}
inline float Sum(Vector4 value) {
    return value.x + value.y + value.z + value.w;
}

} // namespace tarnwick::VectorHelpers
