/*
 * Turns loose triangles into a Detour navigation mesh by way of Recast. `Rasterize` writes them
 * into a grid of cells and rules out those where the agent cannot stand, `TracePolygons` shrinks
 * what is left by the agent's radius and outlines it as polygons, and `Finish` packs these for
 * Detour. The stages hand their results on through the builder's members, so each must run once
 * and in that order. A failed step throws, and the owning pointers free what the stages have
 * allocated.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <numeric>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "base/error.h"
#include "engine/object/fields.h"

namespace tarnwick {

namespace {

// At the default cell size of 0.2 this allows a square of about 819 units a side.
constexpr double maxCells = 4096 * 4096;
// The most that Detour accepts for one polygon.
constexpr int cornersPerPolygon = DT_VERTS_PER_POLYGON;
// Areas, in cells. At a cell size of 0.2, isolated regions below 0.64 square units are dropped,
// and those below 16 are joined to a neighbour where possible.
constexpr int minRegionCells = 16;
constexpr int mergedRegionCells = 400;
constexpr float maxEdgeErrorCells = 1.3f;
constexpr float detailSampleCells = 6;

// Recast's objects must go back through their own free functions, so each pointer carries its
// function along.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool hasWorked, std::string_view step) {
    if (!hasWorked) throw Error("no navigation mesh could be built: {}", step);
}

/// Recast's stages, each of which feeds the next.
class Builder {
public:
    explicit Builder(const NavMeshSettings& settings) : settings(settings) {}

    void Rasterize(const std::vector<Vector3>& corners);
    void TracePolygons();
    NavMeshData Finish() const;

private:
    const NavMeshSettings& settings;
    // The order of these members matters, as each is initialised from those above it.
    const float cellHeight = settings.cellSize / 2;
    // Height rounds up and climb rounds down, so that rounding errs against the agent. The
    // defaults give cells 0.1 high, hence 20 cells of headroom and 4 of climb.
    const int heightCells = CeilToInt(settings.agentHeight / cellHeight);
    const int climbCells = FloorToInt(settings.maxClimb / cellHeight);

    rcContext context{false};
    Owned<rcCompactHeightfield> ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

void Builder::Rasterize(const std::vector<Vector3>& corners) {
    Bounds bounds{corners.front(), corners.front()};
    for (const Vector3& corner : corners) bounds.Include(corner);
    // Leaves headroom above the highest ground; a flat floor would otherwise give a box with no
    // height.
    bounds.max.y += settings.agentHeight;
    const Vector3 cells = glm::ceil(bounds.Size() / settings.cellSize);
    // Besides ground that is too large, this turns away a cell size of zero or less, whose counts
    // come out infinite, NaN or negative.
    Require(cells.x >= 1 && cells.z >= 1 && cells.x * cells.z <= maxCells,
            "the cell size does not suit the ground");

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, cells.x, cells.z, &bounds.min.x, &bounds.max.x,
                                settings.cellSize, cellHeight),
            "no memory");

    const int cornerCount = static_cast<int>(corners.size());
    std::vector<int> indices(cornerCount);
    std::iota(indices.begin(), indices.end(), 0);
    // Starts as zeros, Recast's null area. Marking touches only the triangles that are gentle
    // enough, so steep ones stay unwalkable but are still rasterized as obstacles.
    std::vector<unsigned char> areas(cornerCount / 3);
    rcMarkWalkableTriangles(&context, settings.maxSlope, &corners[0].x, cornerCount, indices.data(),
                            cornerCount / 3, areas.data());
    Require(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), cornerCount / 3, *solid,
                                 climbCells),
            "no memory");

    // This filter makes low steps walkable, and the next two take away ledges and places without
    // headroom. Run last, it could bring back cells that they had ruled out.
    rcFilterLowHangingWalkableObstacles(&context, climbCells, *solid);
    rcFilterLedgeSpans(&context, heightCells, climbCells, *solid);
    rcFilterWalkableLowHeightSpans(&context, heightCells, *solid);
    Require(rcBuildCompactHeightfield(&context, heightCells, climbCells, *solid, *ground),
            "no memory");
}

void Builder::TracePolygons() {
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Each call reads what the one before it made, and `&&` stops at the first failure. Eroding by
    // the radius, 0.4 / 0.2 = 2 cells by default, lets a path treat the agent as a point.
    Require(rcErodeWalkableArea(&context, CeilToInt(settings.agentRadius / settings.cellSize),
                                *ground) &&
                rcBuildDistanceField(&context, *ground) &&
                rcBuildRegions(&context, *ground, 0, minRegionCells, mergedRegionCells) &&
                rcBuildContours(&context, *ground, maxEdgeErrorCells, 0, *contours) &&
                rcBuildPolyMesh(&context, *contours, cornersPerPolygon, *polygons) &&
                rcBuildPolyMeshDetail(&context, *polygons, *ground,
                                      detailSampleCells * settings.cellSize, cellHeight, *detail),
            "the ground is too intricate");
    Require(polygons->npolys > 0, "there is nowhere to walk");
    // Detour's default filter passes only polygons with at least one flag set, so with flags of 0
    // no query would find any ground.
    std::fill_n(polygons->flags, polygons->npolys, 1);
}

NavMeshData Builder::Finish() const {
    dtNavMeshCreateParams source{};
    source.verts = polygons->verts;
    source.vertCount = polygons->nverts;
    source.polys = polygons->polys;
    source.polyAreas = polygons->areas;
    source.polyFlags = polygons->flags;
    source.polyCount = polygons->npolys;
    source.nvp = polygons->nvp;
    source.detailMeshes = detail->meshes;
    source.detailVerts = detail->verts;
    source.detailVertsCount = detail->nverts;
    source.detailTris = detail->tris;
    source.detailTriCount = detail->ntris;
    // Detour takes these in world units, whereas the Recast stages were given cell counts.
    source.walkableHeight = settings.agentHeight;
    source.walkableRadius = settings.agentRadius;
    source.walkableClimb = settings.maxClimb;
    rcVcopy(source.bmin, polygons->bmin);
    rcVcopy(source.bmax, polygons->bmax);
    source.cs = polygons->cs;
    source.ch = polygons->ch;

    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&source, &bytes, &size), "the ground is too intricate");
    NavMeshData mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // `DT_TILE_FREE_DATA` hands the bytes to the mesh, which frees them when it is destroyed.
    Require(dtStatusSucceed(mesh->init(bytes, size, DT_TILE_FREE_DATA)), "no memory");
    return mesh;
}

} // namespace

void NavMeshSettings::Declare(Fields& fields) {
    fields("agentRadius", agentRadius);
    fields("agentHeight", agentHeight);
    fields("maxClimb", maxClimb);
    fields("maxSlope", maxSlope);
    fields("cellSize", cellSize);
}

NavMeshData BuildNavMesh(const std::vector<Vector3>& corners, const NavMeshSettings& settings) {
    // `Rasterize` reads the first corner unasked, so an empty list has to stop here.
    Require(!corners.empty(), "there is no mesh");
    Builder builder(settings);
    builder.Rasterize(corners);
    builder.TracePolygons();
    return builder.Finish();
}

} // namespace tarnwick
