#pragma once

namespace tarnwick {
class MeshFilter;
}

namespace tarnwick::MeshUtils {

/// Gives the filter a new grid that faces up, from the origin along x and z. Its vertices go row by
/// row. Throws for fewer than one segment.
void CreateMesh(MeshFilter& filter, float width, float height, int segmentWidth, int segmentHeight);

} // namespace tarnwick::MeshUtils
