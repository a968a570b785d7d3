/*
 * Builds the built-in cube, plane, quad and sphere when asked. Each builder describes a surface as
 * a function from uv to point, directly or through `AddSquare`, and `AddGrid` samples it into
 * vertices and triangles. `Make` wraps a builder as a plain function that the table can pair with
 * an asset name.
 */
#include "engine/assets/asset_library.h"
#include "engine/render/assets/mesh.h"

namespace tarnwick {

namespace {

struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

/// A grid over `pointAt(uv)`, whose front is the side on which u goes right and v goes up.
void AddGrid(MeshData& data, int columns, int rows, auto pointAt) {
    // Indices count from here, so several grids can share one mesh. The cube's six squares keep
    // their own corners, 24 in all, which gives each face its own normals.
    const std::uint32_t first = data.positions.size();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 uv = Vector2(column, row) / Vector2(columns, rows);
            const SurfacePoint point = pointAt(uv);
            data.positions.push_back(point.position);
            data.normals.push_back(point.normal);
            data.uvs.push_back(uv);
            // There is one more point than cells each way, so the last row and column begin no
            // cell.
            if (row == rows || column == columns) continue;

            // In the sphere's 24 columns, row 1 and column 2 give 27 below and 52 above. The
            // points above are added only in the next row.
            const std::uint32_t below = first + row * (columns + 1) + column;
            const std::uint32_t above = below + columns + 1;
            const std::uint32_t corners[] = {below, above, above + 1, below + 1};
            for (const std::uint32_t corner : quadIndices) data.indices.push_back(corners[corner]);
        }
    }
}

void AddSquare(MeshData& data, Vector3 normal, float distance, float side, int cells = 1) {
    // `up` must not be parallel to the normal, or the cross product would be zero.
    const Vector3 up = normal.y == 0 ? Axis::up : Axis::forward;
    const Vector3 right = cross(normal, up);
    AddGrid(data, cells, cells, [&](Vector2 uv) {
        const Vector2 offset = (uv - 0.5f) * side;
        return SurfacePoint{normal * distance + right * offset.x + up * offset.y, normal};
    });
}

void AddQuad(MeshData& data) {
    AddSquare(data, -Axis::forward, 0, 1);
}

void AddPlane(MeshData& data) {
    AddSquare(data, Axis::up, 0, 10, 10);
}

void AddCube(MeshData& data) {
    for (const Vector3& axis : {Axis::right, Axis::up, Axis::forward}) {
        AddSquare(data, axis, 0.5f, 1);
        AddSquare(data, -axis, 0.5f, 1);
    }
}

void AddSphere(MeshData& data) {
    // The first and last columns meet at the same points but keep u of 0 and 1, so a texture wraps
    // without a smeared seam. At the poles a whole row falls on one point.
    AddGrid(data, 24, 16, [](Vector2 uv) {
        const Vector3 normal = FromEuler({90 - uv.y * 180, -uv.x * 360, 0}) * Axis::forward;
        return SurfacePoint{normal * 0.5f, normal};
    });
}

template <void (*add)(MeshData&)>
Ref<Asset> Make() {
    MeshData data;
    add(data);
    return Asset::Create<Mesh>(std::move(data));
}

const ProvidedAsset provided[] = {
    {"Meshes/Cube", Make<AddCube>},
    {"Meshes/Plane", Make<AddPlane>},
    {"Meshes/Quad", Make<AddQuad>},
    {"Meshes/Sphere", Make<AddSphere>},
};

} // namespace

} // namespace tarnwick
