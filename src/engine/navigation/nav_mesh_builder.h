#pragma once

#include <memory>
#include <vector>

#include "base/maths.h"

class dtNavMesh;

namespace tarnwick {

class Fields;

/// Who is to walk, and how finely the ground is measured. In world units.
struct NavMeshSettings {
    void Declare(Fields& fields);

    float agentRadius = 0.4f;
    float agentHeight = 2;
    float maxClimb = 0.4f;
    float maxSlope = 45;
    float cellSize = 0.2f;
};

using NavMeshData = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

/// The ground that can be walked among these triangles, three corners each. Throws when there is
/// none.
NavMeshData BuildNavMesh(const std::vector<Vector3>& corners, const NavMeshSettings& settings);

} // namespace tarnwick
