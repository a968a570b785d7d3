#pragma once

#include <optional>

#include "engine/navigation/nav_mesh_builder.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Where agents can walk on the meshes of its object and those below it. It is measured once, when
/// it is first asked, so they must stand still from then on.
class NavMesh final : public Component {
public:
    NavMesh();
    ~NavMesh() override;

    /// The running one whose ground is nearest to `point`, within `maxDistance`.
    static Ref<NavMesh> Near(Vector3 point, float maxDistance);

    /// The nearest point of any running one.
    static std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);

    std::optional<Vector3> Sample(Vector3 point, float maxDistance);

    /// The corners of the shortest way, or of the one that gets nearest. Empty when either end is
    /// far from the ground.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to);

    void Declare(Fields& fields) override;

    NavMeshSettings settings;

private:
    struct Ground;

    void OnEnable() override;
    void OnDisable() override { seat.Leave(); }

    /// Null when it could not be built, which is logged once.
    Ground* GetGround();

    std::unique_ptr<Ground> ground;
    bool isMeasured = false;
    Roster<NavMesh>::Seat seat;
};

} // namespace tarnwick
