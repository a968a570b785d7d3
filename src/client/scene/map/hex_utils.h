#pragma once

#include <utility>
#include <vector>

#include "base/maths.h"
#include "base/single.h"

namespace tarnwick {

/// A cell of the world map, as its x and y.
using Cell = std::pair<int, int>;

/// A point of the map's plane. Its y grows the other way from a cell's.
using MapPoint = std::pair<float, float>;

/// The size of the world map's cells, and where they lie. The cells are diamonds, and only those
/// whose x + y is even exist. An older layout of hexagons is kept for the scripts that use it.
class HexUtils : public Single<HexUtils> {
public:
    HexUtils();

    /// The corners keep the size of the first call.
    void SetSize(float size);
    float GridSize() const { return gridWidth; }
    float GridRadius() const { return 0.8f * gridHeight; }

    /// From a hexagon's middle to its corner 1 to 6; zero for any other.
    Vector2 GetVertexOff(int side) const;

    MapPoint GridToWorld(int x, int y) const;
    Cell WorldToGrid(float x, float y) const;

    // Hexagons, with every odd column half a row lower.
    MapPoint GridToWorldOld(int x, int y) const;
    Cell WorldToGridOld(float x, float y) const;

    // The hexagons around one in an even column and in an odd one, as dx, dy, dx, dy and so on.
    std::vector<int> even1, even2, even3, even4;
    std::vector<int> radix1, radix2, radix3;

private:
    float gridWidth = 0;
    float gridHeight = 0;
    std::vector<Vector2> corners;
};

/// A cell with a type for each of its sides.
struct HexData {
    /// Adds to what is there, so each side is set once.
    void SetLType(int i, int t) {
        l = static_cast<int>(l + (static_cast<unsigned>(t) << Shift(i)));
    }
    int GetLType(int i) const { return l >> Shift(i) & 0xF; }
    void Clear() { *this = {}; }

    int x = 0;
    int y = 0;
    int l = 0; ///< Five bits a side.
    std::vector<int> c;

private:
    static unsigned Shift(unsigned side) { return 5 * side % 32; }
};

} // namespace tarnwick
