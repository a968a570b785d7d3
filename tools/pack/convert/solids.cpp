/*
 * Makes unit solids as lists of flat faces. The round ones are outlines of (reach, y) that Turn
 * sweeps about the y axis, joining a Ring at each level to the next; the roof is put together
 * directly. Faces come in no particular winding, which is left to the caller.
 */
#include "pack/convert/solids.h"

#include <numbers>

namespace tarnwick {

namespace {

using std::numbers::pi;

/// `reach` goes to the middle of a side, and one side faces forward.
Face Ring(int sides, float reach, float y) {
    // With 4 sides and a reach of 0.5 the radius is 0.707 and the first angle 45 degrees, which
    // puts the corners at 0.5 on both axes: a square along the axes.
    const double radius = reach / std::cos(pi / sides);
    Face ring;
    for (int i = 0; i < sides; ++i) {
        const double angle = (2 * i + 1) * pi / sides;
        ring.emplace_back(radius * std::sin(angle), y, radius * std::cos(angle));
    }
    return ring;
}

/// Turns an outline of (reach, y) about the y axis, and closes its open ends.
Solid Turn(int sides, const std::vector<Vector2>& outline) {
    Solid solid;
    for (const Vector2& end : {outline.front(), outline.back()}) {
        // An end on the axis is already a point and needs no lid. A cylinder gets two, a cone one,
        // a sphere none.
        if (end.x > 0) solid.push_back(Ring(sides, end.x, end.y));
    }
    for (std::size_t level = 1; level < outline.size(); ++level) {
        const Face lower = Ring(sides, outline[level - 1].x, outline[level - 1].y);
        const Face upper = Ring(sides, outline[level].x, outline[level].y);
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            Face face = {lower[i], lower[next], upper[next], upper[i]};
            // Where a ring has shrunk to a point, two neighbouring corners are equal. Dropping one
            // leaves a triangle, and keeps the first three corners distinct for whoever derives a
            // normal from them.
            face.erase(std::unique(face.begin(), face.end()), face.end());
            solid.push_back(face);
        }
    }
    return solid;
}

} // namespace

Solid MakeCylinder(int sides) {
    return Turn(sides, {{0.5f, -0.5f}, {0.5f, 0.5f}});
}

Solid MakeCone(int sides) {
    return Turn(sides, {{0.5f, -0.5f}, {0, 0.5f}});
}

Solid MakeSphere(int sides) {
    // Half as many bands as sides, rounded up: 12 sides give 6 bands of 30 degrees, and 3 sides
    // give 2.
    const int bands = (sides + 1) / 2;
    std::vector<Vector2> outline = {{0, -0.5f}};
    for (int i = 1; i < bands; ++i) {
        outline.emplace_back(std::sin(i * pi / bands) / 2, -std::cos(i * pi / bands) / 2);
    }
    // The poles are written out because the computed sine of pi is not exactly 0, and the last
    // ring would not close to a point.
    outline.emplace_back(0, 0.5f);
    return Turn(sides, outline);
}

Solid MakeRoof() {
    const auto gable = [](float x) {
        return Face{{x, -0.5f, -0.5f}, {x, -0.5f, 0.5f}, {x, 0.5f, 0}};
    };
    const Face left = gable(-0.5f);
    const Face right = gable(0.5f);
    Solid solid = {left, right};
    // Joins matching edges of the gables: first the floor, then the two slopes, the last of which
    // wraps round to corner 0.
    for (int i = 0; i < 3; ++i) {
        solid.push_back({left[i], left[(i + 1) % 3], right[(i + 1) % 3], right[i]});
    }
    return solid;
}

} // namespace tarnwick
