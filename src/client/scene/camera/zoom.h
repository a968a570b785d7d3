#pragma once

namespace tarnwick {

/// The speed of a camera's glide until one is given, and again after each.
inline constexpr float usualGlideSpeed = 10;

/// How far out a camera stands: its distance, or its size if it is orthographic.
struct Zoom {
    /// Starts three quarters of the way out.
    void SetRange(float nearest, float farthest);

    /// Within the range, which a touch may overstep by `springBack`.
    void SetClamped(float wanted, bool isTouch);
    void Force(float wanted) { value = target = wanted; }

    void GlideTo(float wanted, float glideSpeed);

    /// One frame of the glide, if one runs.
    void Step();

    float value = 0;
    float target = 0;
    float min = 0;
    float max = 0;
    float speed = usualGlideSpeed; ///< The share of the way left that a second covers.
    float springBack = 10;
    bool isGliding = false;
};

} // namespace tarnwick
