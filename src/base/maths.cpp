/*
 * Implements the vector, rotation, transform and ray helpers on glm, taking and returning degrees
 * but computing in radians. Lengths and slopes below a small threshold count as zero, which keeps
 * the divisions here from blowing up. `FromEuler` and `ToEuler` rely on the same order of turns,
 * so they can only change together.
 */
#include "base/maths.h"

namespace tarnwick {

namespace {
constexpr float tiny = 1e-6f;
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vector3{};
}

float AngleBetween(Vector3 a, Vector3 b) {
    // Both arguments carry the same factor, the product of the two lengths, so the inputs need not
    // be normalized.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    if (glm::distance(from, to) <= maxDistance) return to;
    return from + Normalized(to - from) * maxDistance;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Axis::up) * glm::angleAxis(angles.x, Axis::right) *
           glm::angleAxis(angles.z, Axis::forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is (sin y cos x, -sin x, cos y cos x), so this length is cos x and the x
    // angle lies between -90 and 90 before wrapping.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 angles{std::atan2(-m[2].y, level), 0, 0};
    if (level > tiny) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same line; y takes all of it.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    // Turns -90 into 270, but rounding noise such as -0.00001 into 0 rather than almost 360.
    const auto wrap = [](double radians) {
        const auto degrees = static_cast<float>(glm::degrees(radians));
        return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return {};
    const Vector3 x = Normalized(glm::cross(up, z));
    // With `forward` along `up` there is no sideways axis to derive, so the shortest turn from the
    // forward axis is used.
    if (x == Vector3{}) return Quaternion(Axis::forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vector4(turn[0] * scale.x, 0), Vector4(turn[1] * scale.y, 0),
            Vector4(turn[2] * scale.z, 0), Vector4(position, 1)};
}

Bounds Bounds::Transformed(const Matrix4& affine) const {
    const Vector3 size = Size();
    // Full extents, not halves: a 2 x 4 x 6 box turned 90 degrees about z reaches 4 x 2 x 6.
    const Vector3 reach =
        glm::abs(affine[0]) * size.x + glm::abs(affine[1]) * size.y + glm::abs(affine[2]) * size.z;
    return FromCenter(MultiplyPoint(affine, Center()), reach);
}

std::optional<float> Ray::DistanceToPlane(Vector3 pointOnPlane, Vector3 normal) const {
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < tiny) return std::nullopt;
    const float distance = glm::dot(pointOnPlane - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace tarnwick
