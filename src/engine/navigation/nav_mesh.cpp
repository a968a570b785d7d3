/*
 * Measures the meshes below an object into a Detour navigation mesh and answers nearest-point and
 * path queries on it. Enabled components hold a seat in a shared roster, which the static lookups
 * walk. Every query goes through `GetGround`, which builds on first use, so the first one bears
 * the whole cost. Path ends are snapped to polygons before a route is searched.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "base/error.h"
#include "base/log.h"
#include "base/single.h"
#include "engine/object/fields.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<NavMesh> registration;

// Bounds how far one search can spread before it settles for the best partial route.
constexpr int maxSearchNodes = 2048;
// Caps both the polygons of a route and its corners.
constexpr int maxPathLength = 256;
constexpr float pathEndReach = 10;

struct RunningMeshes : Single<RunningMeshes> {
    Roster<NavMesh> all;
};

std::vector<Vector3> CollectCorners(SceneObject& root) {
    std::vector<Vector3> corners;
    for (const Ref<MeshFilter>& filter : root.GetComponentsInTree<MeshFilter>()) {
        if (!filter->mesh) continue;
        filter->mesh->Check();
        const MeshData& data = filter->mesh->Data();
        // Indices are unrolled, so three corners in a row make one triangle, and a vertex shared
        // by two triangles is stored twice.
        for (const std::uint32_t index : data.indices) {
            corners.push_back(filter->GetNode().TransformPoint(data.positions[index]));
        }
    }
    return corners;
}

} // namespace

struct NavMesh::Ground {
    struct Place {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    explicit Ground(NavMeshData built) : mesh(std::move(built)) {
        // The query keeps a bare pointer to the mesh, so the two live and die together in one
        // `Ground`.
        query.init(mesh.get(), maxSearchNodes);
    }

    std::optional<Place> Nearest(Vector3 point, float maxDistance) const {
        const Vector3 reach(maxDistance);
        Place place;
        query.findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);
        // Detour searches a box that reaches `maxDistance` along each axis, and its corners lie
        // about 1.73 times as far away. The distance test trims it to a sphere; polygon 0 means
        // that nothing was found.
        if (!place.polygon || distance(place.point, point) > maxDistance) return std::nullopt;
        return place;
    }

    NavMeshData mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

// The constructor and destructor are defined here because `unique_ptr` needs `Ground` to be
// complete.
NavMesh::NavMesh() = default;

NavMesh::~NavMesh() = default;

Ref<NavMesh> NavMesh::Near(Vector3 point, float maxDistance) {
    Ref<NavMesh> nearest;
    RunningMeshes::Instance().all.ForEach([&](NavMesh& mesh) {
        const std::optional<Vector3> found = mesh.Sample(point, maxDistance);
        if (!found) return;
        // Each hit narrows the reach for the meshes after it, so the last hit is the nearest:
        // after one at 1.5 and one at 0.8, a mesh 1.0 away no longer counts.
        maxDistance = distance(*found, point);
        nearest = mesh;
    });
    return nearest;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance) {
    const Ref<NavMesh> mesh = Near(point, maxDistance);
    return mesh ? mesh->Sample(point, maxDistance) : std::nullopt;
}

std::optional<Vector3> NavMesh::Sample(Vector3 point, float maxDistance) {
    const auto place = GetGround() ? ground->Nearest(point, maxDistance) : std::nullopt;
    if (!place) return std::nullopt;
    return place->point;
}

std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) {
    if (!GetGround()) return {};
    const auto start = ground->Nearest(from, pathEndReach);
    auto end = ground->Nearest(to, pathEndReach);
    if (!start || !end) return {};

    dtPolyRef polygons[maxPathLength];
    int polygonCount = 0;
    ground->query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x,
                           &ground->filter, polygons, &polygonCount, maxPathLength);

    std::vector<Vector3> corners(maxPathLength);
    int cornerCount = 0;
    // Asking for all crossings adds a corner at each polygon edge on the way, so the path follows
    // the ground's rise and fall instead of cutting straight through a slope.
    ground->query.findStraightPath(&start->point.x, &end->point.x, polygons, polygonCount,
                                   &corners[0].x, nullptr, nullptr, &cornerCount, maxPathLength,
                                   DT_STRAIGHTPATH_ALL_CROSSINGS);
    // The count is 0 when there is no route to straighten, which leaves the list empty.
    corners.resize(cornerCount);
    return corners;
}

void NavMesh::Declare(Fields& fields) {
    Component::Declare(fields);
    settings.Declare(fields);
}

void NavMesh::OnEnable() {
    RunningMeshes::Instance().all.Join(*this, seat);
}

NavMesh::Ground* NavMesh::GetGround() {
    // The flag is set before the build, so a failed one is not repeated at every query; the
    // pointer then stays null.
    if (std::exchange(isMeasured, true)) return ground.get();
    try {
        ground = std::make_unique<Ground>(BuildNavMesh(CollectCorners(Owner()), settings));
    } catch (const Error& error) {
        Log::Error("\"{}\": {}", Name(), error.what());
    }
    return ground.get();
}

} // namespace tarnwick
