/*
 * Checks that a move ends on time, reports its data once and gives its mover back to the pool. The
 * fixture updates the shared MoveManager with the frames; Start takes a mover and adds it, SetData
 * then gives it a node or a character to move, and finished moves append their data to reports.
 */
#include "client/scene/movers/move_manager.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

struct Movers : ClientFixture {
    Movers() {
        Tick([this] { manager.Update(); });
    }

    MoveManager::Mover Start() {
        const MoveManager::Mover mover = manager.Create();
        manager.Add(mover);
        return mover;
    }

    MoveManager& manager = MoveManager::Instance();
    Node& node = SceneObject::Create("Cart").GetNode();
    Args reports;
    MoveCallBack report = [this](MoveEntity&, const Value& data) { reports.push_back(data); };
};

TEST_F(Movers, ANodeArrivesOnTimeAndItsCallbackMayStartAnother) {
    const MoveManager::Mover first = Start();
    first->SetData(
        node, {}, {8, 0, 0}, 0.99f,
        [&](MoveEntity&, const Value& data) {
            // The first mover is not yet back in the pool while its callback runs, so this takes a
            // second one. A duration of 0 lets it arrive within the frames run below.
            Start()->SetData(node, {}, {0, 3, 0}, 0, report, data);
        },
        "cargo");
    RunFrames(30);
    EXPECT_NEAR(node.LocalPosition().x, 4, 0.05);
    RunFrames(30);
    EXPECT_EQ(node.LocalPosition(), Vector3(0, 3, 0));
    EXPECT_EQ(reports, Args{"cargo"});
    // One more frame, after which both movers can be taken from the pool again.
    RunFrames();
    manager.Create();
    EXPECT_EQ(manager.Create(), first) << "both are back in the pool";
}

TEST_F(Movers, ARemovedOrOrphanedMoveEndsSilently) {
    const MoveManager::Mover removed = Start();
    removed->SetData(node, {}, {8, 0, 0}, 1, report, 1);
    SceneObject& doomed = SceneObject::Create("Doomed");
    Start()->SetData(doomed.GetNode(), {}, {8, 0, 0}, 1, report, 2);
    RunFrames(15);
    manager.Remove(removed);
    doomed.DestroyNow();
    RunFor(1);
    // A quarter of the way after 15 frames; the second that has passed since the removal added
    // nothing.
    EXPECT_NEAR(node.LocalPosition().x, 2, 0.01);
    EXPECT_EQ(reports, Args{});
}

TEST_F(Movers, ACharacterEndsByTimeWhereverItHasGot) {
    SceneObject::Create("Wall").AddComponent<BoxCollider>()->SetCenter({4, 0, 0});
    CharacterController& character = *node.Owner().AddComponent<CharacterController>();
    Start()->SetData(character, {}, {9, 0, 0}, 0, false, report, 1);
    RunFrames();
    // With a duration of 0 the move reports at once but does not carry the character to its
    // target.
    EXPECT_EQ(node.Position(), Vector3());

    Start()->SetData(character, {}, {9, 0, 0}, 1, false, report, 2);
    RunFor(1.1);
    // The wall around x = 4 stops the character short of 9, yet the move reports when its time is
    // up.
    EXPECT_NEAR(node.Position().x, 3, 0.05);
    EXPECT_EQ(reports, (Args{1, 2}));

    Start()->SetData(character, {}, {9, 0, 0}, 1, true, report, 3);
    character.DestroyNow();
    RunFrames(2);
    // One error for each of the two frames: unlike a node's move, this one does not end silently.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(2, "character.gameObject == null"));
}

} // namespace

} // namespace tarnwick
