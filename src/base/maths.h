#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tarnwick {

// Space is left-handed: x right, y up, z forward. Angles are in degrees. Vectors start as zero,
// rotations and matrices as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline const Vector3 right{1, 0, 0};
inline const Vector3 up{0, 1, 0};
inline const Vector3 forward{0, 0, 1};
} // namespace Axis

/// Toward zero. A value beyond the type's range gives its nearest end, and NaN gives 0.
template <class Integer = int>
Integer TruncateToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return std::isnan(value) ? 0 : static_cast<Integer>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

/// Unlike `std::clamp`, defined for crossed limits: the lower one is tested first.
template <class T>
T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Stops at both ends.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);
float AngleBetween(Vector3 a, Vector3 b);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);

/// The rotation that points z along `forward`; the identity for no direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::up);

/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

inline Vector3 MultiplyPoint(const Matrix4& affine, Vector3 point) {
    return affine[0] * point.x + affine[1] * point.y + affine[2] * point.z + affine[3];
}

inline Vector3 MultiplyVector(const Matrix4& affine, Vector3 vector) {
    return affine[0] * vector.x + affine[1] * vector.y + affine[2] * vector.z;
}

/// From its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }

    /// The left and bottom edges are inside, the other two are not.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds FromCenter(Vector3 center, Vector3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }

    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The smallest box along the axes that holds this one after the transform.
    Bounds Transformed(const Matrix4& affine) const;

    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction; ///< Of length 1.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }

    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> DistanceToPlane(Vector3 pointOnPlane, Vector3 normal) const;
};

} // namespace tarnwick
