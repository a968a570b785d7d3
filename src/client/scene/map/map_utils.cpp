/*
 * Supplies bounds, rectangle tests, minimap conversions, cell keys and spiral offsets. The minimap
 * methods only scale points and leave the cells to HexUtils, whose size must be set first. Their
 * scale follows `isBigMap`, so a point converts back correctly only while that flag is unchanged.
 */
#include "client/scene/map/map_utils.h"

#include "base/error.h"
#include "base/text.h"

namespace tarnwick {

Vector4 MapUtils::GetSceneBound() {
    constexpr int margin = 3;
    // The plane's y falls as a cell's grows, so the bottom is negative: the result is (-3, 3,
    // 1283, -2563).
    return {-margin, margin, MaxPosX + margin, -(MaxPosY + margin)};
}

MapPoint MapUtils::RectGridToWorld(int x, int y, float width, float height) {
    return {x * width, y * height};
}

Cell MapUtils::RectWorldToGrid(float x, float y, float width, float height) {
    return {TruncateToInt(x / width), TruncateToInt(-y / height)};
}

bool MapUtils::IsPointRect(float x, float y, float left, float top, float right, float bottom) {
    return left <= x && x <= right && bottom <= y && y <= top;
}

bool MapUtils::IsLineIntersectRect(float x0, float y0, float x1, float y1, float left, float top,
                                   float right, float bottom) {
    // Measured from the first point, since products of far coordinates would lose the difference.
    const auto side = [&](float x, float y) { return (y0 - y1) * (x - x0) + (x1 - x0) * (y - y0); };
    // `side` is zero on the line and changes sign across it, so the line meets the rectangle if
    // the ends of a diagonal do not share a sign. The comparisons below then confine the line to
    // the segment's extent, which alone decides when both points are equal.
    const bool crossesDiagonal =
        side(left, top) * side(right, bottom) <= 0 || side(left, bottom) * side(right, top) <= 0;
    return crossesDiagonal && std::max(x0, x1) >= left && std::min(x0, x1) <= right &&
           std::max(y0, y1) >= bottom && std::min(y0, y1) <= top;
}

MapPoint MapUtils::MiniMapGridToWorld(int gx, int gy) const {
    const auto [px, py] = HexUtils::Instance().GridToWorld(gx, gy);
    return {px * MiniMapScale(), py * MiniMapScale()};
}

Cell MapUtils::MiniMapWorldToGrid(float px, float py) const {
    return HexUtils::Instance().WorldToGrid(px / MiniMapScale(), py / MiniMapScale());
}

std::string MapUtils::P2V(int posX, int posY) {
    return fmt::format("{}_{}", posX, posY);
}

Cell MapUtils::V2P(std::string_view key) {
    const std::vector<std::string_view> parts = Split(key, '_');
    const std::optional<int> x = ParseNumber<int>(parts[0]);
    const std::optional<int> y = parts.size() > 1 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (!x || !y) throw Error("\"{}\" is not the key of a cell", key);
    return {*x, *y};
}

std::pair<std::vector<int>, int> MapUtils::GetWorldMapData(int count) {
    std::vector<int> offsets = {0, 0};
    if (count <= 1) return {offsets, 0};

    glm::ivec2 at(0, 0);
    glm::ivec2 heading(1, 0);
    int fold = 0;
    for (int leg = 0; count > 0; ++leg) {
        // Legs run 1, 1, 2, 2, 3 and so on. A count of 4 adds (1, 0), (1, 1), (0, 1) and (-1, 1)
        // and returns 2. A last leg cut short still reports its full length.
        fold = leg / 2 + 1;
        for (int step = 0; step < fold && count > 0; ++step, --count) {
            at += heading;
            offsets.insert(offsets.end(), {at.x, at.y});
        }
        heading = {-heading.y, heading.x};
    }
    return {offsets, fold};
}

} // namespace tarnwick
