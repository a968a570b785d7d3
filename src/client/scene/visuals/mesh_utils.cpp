/*
 * Builds a flat grid in one pass over its vertices and hands it to the filter as a new mesh.
 */
#include "client/scene/visuals/mesh_utils.h"

#include "base/error.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace tarnwick {

void MeshUtils::CreateMesh(MeshFilter& filter, float width, float height, int segmentWidth,
                           int segmentHeight) {
    if (segmentWidth < 1 || segmentHeight < 1) throw Error("a grid needs a segment each way");
    MeshData grid;
    for (int row = 0; row <= segmentHeight; ++row) {
        for (int column = 0; column <= segmentWidth; ++column) {
            const std::uint32_t below = grid.positions.size();
            // The vertex one row up in the same column, which is added only later in the pass.
            // With one segment across, the first cell has below 0 and above 2, giving triangles 0,
            // 3, 1 and 0, 2, 3.
            const std::uint32_t above = below + segmentWidth + 1;
            grid.positions.emplace_back(width / segmentWidth * column, 0,
                                        height / segmentHeight * row);
            grid.uvs.push_back(Vector2(column, row) / Vector2(segmentWidth, segmentHeight));
            // The last row and column only close the cells before them and start none.
            if (row == segmentHeight || column == segmentWidth) continue;
            grid.indices.insert(grid.indices.end(),
                                {below, above + 1, below + 1, below, above, above + 1});
        }
    }
    filter.mesh = Asset::Create<Mesh>(std::move(grid));
    filter.mesh->RecalculateNormals();
}

} // namespace tarnwick
