/*
 * Casts rays along the forward axis and moves characters against boxes and meshes. The ray tests
 * change position, scale, layer, mesh or enabled state and cast again with no frame in between, so
 * a query itself has to take in such changes. The character tests check where a body comes to rest
 * against the same colliders.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/assets/mesh.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {
namespace {

struct PhysicsQueries : EngineFixture {
    static BoxCollider& MakeBox(Vector3 position, Vector3 size) {
        BoxCollider& box = *SceneObject::Create("box").AddComponent<BoxCollider>();
        box.GetNode().SetPosition(position);
        box.SetSize(size);
        return box;
    }

    // Gives the distance to the nearest hit, or -1 for none, which no real distance can be.
    static float Cast(Vector3 origin, float maxDistance = 1000, LayerMask layers = {}) {
        const auto hit = Physics::Instance().Raycast({origin, Axis::forward}, maxDistance, layers);
        return hit ? hit->distance : -1;
    }
};

TEST_F(PhysicsQueries, RayHitsTheNearestBoxOfItsLayers) {
    // A box without thickness must still stop a ray.
    BoxCollider& flat = MakeBox({0, 0, 20}, {4, 4, 0});
    BoxCollider& cube = MakeBox({0, 0, 10}, Vector3(1));
    flat.Owner().SetLayer(8);
    cube.GetNode().SetLocalScale(Vector3(2));
    // Scaled by 2, the cube reaches from 9 to 11 and 1 to each side. A ray at x = 1.5 passes it
    // and hits the flat box, which is 2 wide to each side, and one at 2.1 misses both.
    EXPECT_NEAR(Cast({}), 9, 1e-2);
    EXPECT_NEAR(Cast({1.5f, 0, 0}), 20, 1e-2);
    EXPECT_NEAR(Cast({}, 1000, LayerMask::Only(8)), 20, 1e-2);
    EXPECT_NEAR(Cast({0, 0, 10}), 10, 1e-2) << "a ray passes out of the box that it starts in";
    EXPECT_EQ(Cast({}, 8), -1);
    EXPECT_EQ(Cast({2.1f, 0, 0}), -1);

    cube.GetNode().SetLocalEulerAngles({0, 45, 0});
    // Turned by 45 degrees, the cube points an edge at the ray, half a diagonal before its centre.
    EXPECT_NEAR(Cast({}), 10 - std::sqrt(2), 1e-2);
    cube.SetEnabled(false);
    EXPECT_NEAR(Cast({}), 20, 1e-2);
}

TEST_F(PhysicsQueries, AMeshStopsRaysAndCharactersOnlyWhereItHasTriangles) {
    MeshCollider& sail = *SceneObject::Create("sail").AddComponent<MeshCollider>();
    EXPECT_EQ(Cast({}), -1);
    sail.mesh = Asset::Create<Mesh>(
        MeshData{.positions = {{-1, -1, 0}, {-1, 2, 0}, {2, -1, 0}}, .indices = {0, 1, 2}});
    sail.GetNode().SetPosition({0, 0, 10});
    sail.GetNode().SetLocalScale(Vector3(3));
    // Scaled by 3, the slanted side runs along x + y = 3: (1, 1) is inside, and (2, 2) is outside
    // although the bounding box holds it.
    EXPECT_NEAR(Cast({1, 1, 0}), 10, 1e-2);
    EXPECT_EQ(Cast({2, 2, 0}), -1);

    // An edit of the mesh has to reach the collider that uses it: 10 + 3 * 1 = 13.
    for (Vector3& corner : sail.mesh->Edit().positions) corner.z = 1;
    EXPECT_NEAR(Cast({}), 13, 1e-2);
    CharacterController& character =
        *SceneObject::Create("hero").AddComponent<CharacterController>();
    character.Move({0, 0, 20});
    // The centre stops half a unit before the surface at 13.
    EXPECT_NEAR(character.GetNode().Position().z, 12.5, 0.05);
}

TEST_F(PhysicsQueries, CharacterFallsToTheGroundAndSlidesAlongAWall) {
    MakeBox({0, -0.5f, 0}, {100, 1, 100});
    MakeBox({3, 0, 0}, {1, 10, 100});
    CharacterController& character =
        *SceneObject::Create("hero").AddComponent<CharacterController>();
    character.GetNode().SetPosition({0, 2, 0});
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        // The 99 must have no effect: SimpleMove takes the level part of the speed and adds the
        // fall itself. In 2 s the character goes 4 along z, while the wall, whose face is at 2.5,
        // holds its centre at x = 2.
        character.SimpleMove({3, 99, 2});
    }
    EXPECT_THAT(character.GetNode().Position(), IsNear(Vector3(2, 1, 4), 0.1));
    EXPECT_TRUE(character.IsGrounded());
}

} // namespace
} // namespace tarnwick
