#pragma once

#include "base/maths.h"

namespace tarnwick::GameUtils {

/// Of `p0 - p1` in the ground plane, in degrees from x towards z.
float GetAngle(Vector3 p0, Vector3 p1);
float GetAngle(Vector2 p0, Vector2 p1);

/// Which of a sprite sheet's 4, 8 or 16 facings suits the angle. With `isFlip`, a negative number
/// stands for the mirrored sprite of that facing. Any other `dirNum` gives the sector's index.
int GetDirection(float angle, int dirNum, bool isFlip);

/// The facing of someone who walks from `p0` to `p1`.
int GetDirection(Vector3 p0, Vector3 p1, int dirNum, bool isFlip);

/// On the quadratic curve from `p0` to `p2` that `p1` bends.
Vector3 GetBezier2Pos(Vector3 p0, Vector3 p1, Vector3 p2, float t);

} // namespace tarnwick::GameUtils
