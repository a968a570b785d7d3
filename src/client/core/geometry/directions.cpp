/*
 * Turns an angle, or the walk between two points, into the number of a sprite facing. The circle
 * is cut into equal sectors, and a table of matching size translates the sector into the sheet's
 * number.
 */
#include "client/core/geometry/directions.h"

#include <span>

namespace tarnwick::GameUtils {

namespace {

// The size of a negative number is itself a plain facing in the same table: -7 is facing 7
// mirrored.
struct Facing {
    int plain;
    int mirrored = 0; ///< 0 for a facing that every sheet draws.
};

constexpr Facing fourWays[] = {{7}, {1}, {3, -7}, {5}};
constexpr Facing eightWays[] = {{7}, {6}, {5}, {4, -6}, {3, -7}, {2, -8}, {1}, {8}};
constexpr Facing sixteenWays[] = {{13},     {12},     {11},     {10},     {9},      {8, -10},
                                  {7, -11}, {6, -12}, {5, -13}, {4, -14}, {3, -15}, {2, -16},
                                  {1},      {16},     {15},     {14}};
// Tables are found by their length, so no two may have the same one.
constexpr std::span<const Facing> facingTables[] = {fourWays, eightWays, sixteenWays};

} // namespace

float GetAngle(Vector3 p0, Vector3 p1) {
    // Height is dropped, and z takes the place of y.
    return GetAngle(Vector2(p0.x, p0.z), Vector2(p1.x, p1.z));
}

float GetAngle(Vector2 p0, Vector2 p1) {
    return glm::degrees(std::atan2(p0.y - p1.y, p0.x - p1.x));
}

int GetDirection(float angle, int dirNum, bool isFlip) {
    int sector = RoundToInt(angle / (360.0f / dirNum));
    // Angles from atan2 reach down to -180, so half the circle arrives as negative sectors. With 8
    // facings, -90 degrees gives sector -2, which wraps to 6 and yields facing 1.
    if (sector < 0) sector = TruncateToInt(std::abs(double(dirNum) + sector));
    for (const std::span<const Facing> facings : facingTables) {
        // The second test keeps the index inside the table.
        if (std::ssize(facings) != dirNum || sector >= dirNum) continue;
        const auto [plain, mirrored] = facings[sector];
        return isFlip && mirrored != 0 ? mirrored : plain;
    }
    return sector;
}

int GetDirection(Vector3 p0, Vector3 p1, int dirNum, bool isFlip) {
    return GetDirection(GetAngle(p0, p1), dirNum, isFlip);
}

Vector3 GetBezier2Pos(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    const float rest = 1 - t;
    // The weights add up to 1: t = 0 gives p0, t = 1 gives p2, and t = 0.5 weighs the points 0.25,
    // 0.5 and 0.25.
    return rest * rest * p0 + 2 * t * rest * p1 + t * t * p2;
}

} // namespace tarnwick::GameUtils
