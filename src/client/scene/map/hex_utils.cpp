/*
 * Converts between map cells and points of the plane, for the diamonds and for the older hexagons,
 * and holds tables of the cells around a hexagon. The constructor builds the tables, which depend
 * on no size. WorldToGrid and WorldToGridOld divide by what SetSize stores, so SetSize must run
 * before them. In both layouts a larger cell y lies at a smaller plane y, hence the changes of
 * sign.
 */
#include "client/scene/map/hex_utils.h"

#include <numbers>

namespace tarnwick {

namespace {

using Offsets = std::initializer_list<Cell>;

constexpr int cornerCount = 6;
constexpr float cornerInset = 0.05f;
constexpr float farAway = 100'000;

// clang-format off
constexpr Offsets origin = {{0, 0}};
// Odd columns sit half a row lower, so the side neighbours of an even column are in rows -1 and 0,
// and those of an odd one in rows 0 and 1.
constexpr Offsets evenRing1 = {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}};
constexpr Offsets oddRing1 = {{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
constexpr Offsets evenRing2 = {{0, -2}, {1, -2}, {2, -1}, {2, 0}, {2, 1}, {1, 1},
                               {0, 2}, {-1, 1}, {-2, 1}, {-2, 0}, {-2, -1}, {-1, -2}};
constexpr Offsets oddRing2 = {{0, -2}, {1, -1}, {2, -1}, {2, 0}, {2, 1}, {1, 2},
                              {0, 2}, {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-1, -1}};
// The second ring without (2, 0) and (2, 1). `even4` leaves out the origin as well.
constexpr Offsets evenRing2Partial = {{0, -2}, {1, -2}, {2, -1}, {1, 1}, {0, 2},
                                      {-1, 1}, {-2, 1}, {-2, 0}, {-2, -1}, {-1, -2}};
constexpr Offsets evenRing3 = {{0, -3}, {1, -3}, {2, -2}, {3, -2}, {3, -1}, {3, 0},
                               {3, 1}, {2, 2}, {1, 2}, {0, 3}, {-1, 2}, {-2, 2},
                               {-3, 1}, {-3, 0}, {-3, -1}, {-3, -2}, {-2, -2}, {-1, -3}};
constexpr Offsets oddRing3 = {{0, -3}, {1, -2}, {2, -2}, {3, -1}, {3, 0}, {3, 1},
                              {3, 2}, {2, 2}, {1, 3}, {0, 3}, {-1, 3}, {-2, 2},
                              {-3, 2}, {-3, 1}, {-3, 0}, {-3, -1}, {-2, -2}, {-1, -2}};

// What fills the rings out towards a square.
constexpr Offsets corners2 = {{2, 2}, {2, -2}, {-2, -2}, {-2, 2}};
constexpr Offsets evenCorners3 = {{2, -3}, {3, -3}, {3, 2}, {2, 3},
                                  {-2, 3}, {-3, 2}, {-3, -3}, {-2, -3}};
constexpr Offsets oddCorners3 = {{2, -3}, {3, -2}, {3, 3}, {2, 3},
                                 {-2, 3}, {-3, 3}, {-3, -2}, {-2, -3}};
// clang-format on

std::vector<int> Flatten(std::initializer_list<Offsets> parts) {
    std::vector<int> flat;
    for (const Offsets& part : parts) {
        for (const auto& [dx, dy] : part) flat.insert(flat.end(), {dx, dy});
    }
    return flat;
}

/// Truncated, and with room to reach the neighbours of any cell without overflow.
int ToIndex(float value) {
    constexpr int limit = 1 << 29;
    return Clamp(TruncateToInt(value), -limit, limit);
}

} // namespace

HexUtils::HexUtils()
    : even1(Flatten({origin, evenRing1})),
      even2(Flatten({origin, evenRing1, evenRing2, corners2})),
      even3(Flatten({origin, evenRing1, evenRing2, evenRing3, evenCorners3})),
      even4(Flatten({evenRing1, evenRing2Partial})),
      radix1(Flatten({origin, oddRing1})),
      radix2(Flatten({origin, oddRing1, oddRing2, corners2})),
      radix3(Flatten({origin, oddRing1, oddRing2, oddRing3, oddCorners3})) {}

void HexUtils::SetSize(float size) {
    gridWidth = size;
    gridHeight = size / std::numbers::sqrt3_v<float>;
    // Starting from the corners already there makes a later call add none. Size 2 gives a radius
    // of 1.95 and corner 1 at (0.975, 1.69); the rest follow clockwise.
    for (int i = corners.size(); i < cornerCount; ++i) {
        const float angle = glm::radians(30.0f + 60 * i);
        corners.push_back(Vector2(std::sin(angle), std::cos(angle)) * (size - cornerInset));
    }
}

Vector2 HexUtils::GetVertexOff(int side) const {
    return side >= 1 && side <= std::ssize(corners) ? corners[side - 1] : Vector2();
}

MapPoint HexUtils::GridToWorld(int x, int y) const {
    return {x * gridWidth, 0 - y * gridWidth};
}

Cell HexUtils::WorldToGrid(float x, float y) const {
    const int column = ToIndex((gridWidth / 2 + x) / gridWidth);
    const int row = ToIndex((gridWidth / 2 - y) / gridWidth);
    if ((column + row) % 2 == 0) return {column, row};

    // An odd sum is no cell, but its four neighbours all have even sums. With size 2, (2.5, -0.2)
    // falls on column 1, row 0, and the nearest neighbour is (2, 0). The first listed wins a tie,
    // and if none is nearer than 100,000 the result is (0, 0).
    Cell nearest;
    float least = farAway;
    for (const Cell& cell :
         {Cell{column - 1, row}, {column, row + 1}, {column + 1, row}, {column, row - 1}}) {
        const auto [px, py] = GridToWorld(cell.first, cell.second);
        const float distance = glm::distance(Vector2(px, py), Vector2(x, y));
        if (distance < least) std::tie(nearest, least) = std::pair(cell, distance);
    }
    return nearest;
}

MapPoint HexUtils::GridToWorldOld(int x, int y) const {
    return {x * gridWidth, 0 - ((x & 1) * gridHeight + 2.0f * y * gridHeight)};
}

Cell HexUtils::WorldToGridOld(float x, float y) const {
    // The plane falls into boxes of half a row, each cut in two by the edge between two hexagons.
    const float w = gridWidth;
    const float h = gridHeight;
    int column = ToIndex(x / w);
    const int halfRow = ToIndex(-y / h);
    // Hexagon middles lie on the box corners where column plus half row is even, so the sign picks
    // the diagonal that joins the two middles.
    const float slope = (column + halfRow) % 2 == 0 ? h : -h;
    const float reach = (x - column * w) * w + (-y - halfRow * h) * slope;
    // Past the halfway point of that diagonal the right-hand hexagon is nearer. With size 3, (1.8,
    // -0.5) reaches 6.27 against 6, so column 0 becomes 1.
    if (reach > (w * w + h * slope) / 2) ++column;
    // Half row 3 gives row 2 in an even column and row 1 in an odd one. The shift rounds down for
    // negative rows too.
    return {column, (halfRow + (column % 2 == 0)) >> 1};
}

} // namespace tarnwick
