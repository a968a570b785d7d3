/*
 * Loads a yard with a wall across its middle, whose NavMesh is built from the meshes below it, and
 * sends an agent from one side to the other. The test follows the agent frame by frame to see that
 * it goes round the wall.
 */
#include "engine/assets/bundle.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {

namespace {

using Navigation = EngineFixture;

TEST_F(Navigation, AgentWalksAroundAWall) {
    const Ref<Bundle> bundle = OpenBundle(
        "B", {{"Yard.json", R"({"type": "Template", "components": {"NavMesh": {}}, "children": [
        {"scale": 2, "components": {"MeshFilter": {"mesh": "Meshes/Plane"}}},
        {"scale": [1, 3, 10], "components": {"MeshFilter": {"mesh": "Meshes/Cube"}}}]})"}});
    SceneObject::Instantiate(*bundle->Load<SceneObject>("Yard"));
    // The walkable ground ends near x = 9.4, about 2.6 from the point asked for, so a reach of 5
    // finds it and a reach of 1 does not.
    EXPECT_THAT(*NavMesh::SamplePosition({12, 0, 0}, 5), IsNear(Vector3(9.4f, 0, 0), 0.4));
    EXPECT_FALSE(NavMesh::SamplePosition({12, 0, 0}, 1));

    NavAgent& agent = *SceneObject::Create("guard").AddComponent<NavAgent>();
    agent.GetNode().SetPosition({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    float detour = 0;
    // The limit of 600 frames keeps an agent that never arrives from hanging the test.
    for (int frame = 0; frame < 600 && agent.IsMoving(); ++frame) {
        RunFrames();
        detour = std::max(detour, std::abs(agent.GetNode().Position().z));
    }
    // The wall reaches 5 units to either side of the straight path.
    EXPECT_GT(detour, 5);
    EXPECT_THAT(agent.GetNode().Position(), IsNear(Vector3(5, 0, 0), 0.2));
    EXPECT_GT(agent.GetNode().Forward().x, 0.5f);
    EXPECT_FALSE(agent.SetDestination({500, 0, 0}));
}

} // namespace

} // namespace tarnwick
