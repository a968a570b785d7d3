#pragma once

#include <string>

#include "client/scene/map/hex_utils.h"

namespace tarnwick {

/// The extent of the world map, the part of it that is in view, and its small geometry. Rectangles
/// are given as left, top, right and bottom, and include their edges.
class MapUtils : public Single<MapUtils> {
public:
    static constexpr int MaxPosX = 1280;
    static constexpr int MaxPosY = 2560;

    /// What the camera may show: the map and a margin.
    static Vector4 GetSceneBound();

    // A plain grid of boxes. Only the way back turns y over.
    static MapPoint RectGridToWorld(int x, int y, float width, float height);
    static Cell RectWorldToGrid(float x, float y, float width, float height);

    static bool IsPointRect(float x, float y, float left, float top, float right, float bottom);

    /// Whether the segment between the two points touches the rectangle.
    static bool IsLineIntersectRect(float x0, float y0, float x1, float y1, float left, float top,
                                    float right, float bottom);

    float MiniMapScale() const { return isBigMap ? 0.00333f : 0.01f; }
    MapPoint MiniMapGridToWorld(int gx, int gy) const;
    Cell MiniMapWorldToGrid(float px, float py) const;

    /// A cell's key, such as "12_-3", and back. `V2P` throws for any other text.
    static std::string P2V(int posX, int posY);
    static Cell V2P(std::string_view key);

    /// The origin, then `count` offsets along a square spiral around it, as x, y, x, y and so on;
    /// and the length of the spiral's last leg. A count below 2 gives the origin alone.
    static std::pair<std::vector<int>, int> GetWorldMapData(int count);

    bool isBigMap = true;

    // In view.
    float rectLeftTopX = 0;
    float rectLeftTopY = 0;
    float rectRightBottomX = 0;
    float rectRightBottomY = 0;

    // Kept for the scripts.
    float floorWidth = 320;
    float floorHeight = 320;
    float floorOffsetX = 0;
    float floorOffsetY = 0;
    float worldMapGridWidth = 2;
    float worldMapGridHeight = 2;
};

} // namespace tarnwick
