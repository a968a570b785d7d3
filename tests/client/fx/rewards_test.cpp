/*
 * Checks the flights that carry rewards to their counters: icons and effects through
 * FlyEffectManager, coins with a tip through ResourceHarvestManager, item effects and battle drops
 * through ItemHarvestManager. A flight heads for a target that was registered or passed in,
 * advances with the frames, and gives up its place once it has arrived. The fixture loads the coin
 * and tip templates and drives the fly effects from its own tick. The managers keep their state
 * within a test, so Clear separates one case from the next.
 */
#include "client/core/global.h"
#include "client/fx/particles/particle_manager.h"
#include "client/fx/rewards/fly_effect_manager.h"
#include "client/fx/rewards/item_harvest_manager.h"
#include "client/fx/rewards/resource_harvest_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "engine/loop/idle_trim.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

struct Rewards : ClientFixture {
    Rewards() {
        // isFlying is read on each tick, so a test can halt the flights midway.
        Tick([this] {
            if (isFlying) FlyEffectManager::Instance().Update();
        });
        AddBundle(
            "MainUI",
            {{"ResourceHarvestEffect.json",
              R"({"type": "Template", "layer": "UI", "components": {"SpriteWidget": {"atlas": "Common"}}})"},
             {"ResourceHarvestTip.json",
              R"({"type": "Template", "layer": "UI", "components": {"TweenAlpha": {}},
                        "children": [{"name": "Label", "components": {"Label": {}}}]})"}});
        LoadNow({"MainUI"});
    }

    Node& MakeNode(const char* name, Vector3 position) {
        Node& node = SceneObject::Create(name, looper).GetNode();
        node.SetPosition(position);
        return node;
    }

    /// With the sample's atlases, a main camera, and a counter for gold alone.
    ResourceHarvestManager& HarvestGold() {
        UseSampleBuiltins();
        SceneObject& eye = SceneObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
        ResourceHarvestManager& harvest = ResourceHarvestManager::Instance();
        harvest.AddTarget("gold", SceneObject::Create("Counter", looper));
        return harvest;
    }

    /// Runs frames of the fly effects alone, each as the frame loop would.
    void Step(int frames = 1) { RunFrames(frames); }

    /// Off, the flights hold still while the rest of the client goes on.
    bool isFlying = true;
};

TEST_F(Rewards, ACurveFlightReachesItsMovingTargetThenCallsBackThenEnds) {
    UseSampleBuiltins();
    FlyEffectManager& flights = FlyEffectManager::Instance();
    Node& target = MakeNode("Counter", {1, 1, 0});
    Node& icon = MakeNode("Icon", {-1, -1, 0});
    // Without an effect name, the node handed to PlayTF is what flies.
    flights.RegData(FlyEffectType::Exp, target, std::nullopt);
    int calls = 0;
    flights.PlayTF(
        FlyEffectType::Exp, icon,
        [&](const Ref<Node>& arrived) {
            ++calls;
            EXPECT_EQ(arrived.Get(), &icon);
        },
        40);

    // A flight of 40 needs 41 steps to reach the target and calls back one step later, on the
    // 42nd. Moving the target halfway shows that the end point is read anew rather than fixed at
    // the start.
    Step(20);
    target.SetPosition({2, 0, 0});
    Step(20);
    EXPECT_NE(icon.Position(), target.Position());
    Step(1);
    EXPECT_EQ(icon.Position(), target.Position())
        << "the 41st step ends on the target as it is now";
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    Step(1);
    // The flight ended after its callback, so Clear has nothing left to call back.
    flights.Clear();
    EXPECT_EQ(calls, 1);
}

TEST_F(Rewards, AnEffectFlightTakesUpItsEffectWhenThatHasLoaded) {
    Tick([] { ParticleManager::Instance().Update(); });
    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    Global::Instance().gameEffect = MakeNode("GameEffect", {});
    AddBundle("Spark",
              {{"Spark.json", R"({"type": "Template", "components": {"CommonFxLogic": {}}})"}},
              ResourceType::Object);
    FlyEffectManager& flights = FlyEffectManager::Instance();
    Node& target = MakeNode("Counter", {1, 1, 0});
    flights.RegData(FlyEffectType::Exp, target, "Spark");
    Ref<Node> arrived;
    // The flight sets off with nothing to show yet; the effect joins it when the bundle arrives.
    flights.PlayPos(FlyEffectType::Exp, {}, [&](const Ref<Node>& node) { arrived = node; });
    ASSERT_FALSE(ResourceManager::Instance().HasResource("Spark")) << "it loads on the way";

    // The bundle is read on another thread: however long that takes, the flight is under way.
    Step(1);
    // Halted after one step, so the time that loading takes costs no flight frames.
    isFlying = false;
    ASSERT_TRUE(RunUntil([] { return ResourceManager::Instance().HasResource("Spark"); }));
    isFlying = true;
    // 1 + 41 = 42 steps, the one on which the curve flight above called back too.
    Step(41);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->Name(), "Spark(Clone)");
    EXPECT_EQ(arrived->Position(), target.Position());
}

TEST_F(Rewards, ClearingOrLosingTheTargetCallsEachPendingFlightBackOnce) {
    FlyEffectManager& flights = FlyEffectManager::Instance();
    Node& target = MakeNode("Counter", {1, 1, 0});
    flights.RegData(FlyEffectType::FightPower, target, std::nullopt);
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        flights.PlayTF(
            FlyEffectType::FightPower, MakeNode("Icon", {}), [&](auto&) { ++calls; }, 40);
    }
    Step(2);
    // Clear calls back what is still pending, so a caller that waits for an arrival is not left
    // hanging.
    flights.Clear();
    EXPECT_EQ(calls, 3);

    flights.PlayTF(
        FlyEffectType::FightPower, MakeNode("Icon", {}), [&](auto&) { ++calls; }, 40);
    Step(2);
    // Losing the target ends the flight early with its one callback, 3 + 1 = 4. The kind then has
    // no target, so the next PlayTF neither flies nor calls back.
    target.Owner().DestroyNow();
    Step(3);
    EXPECT_EQ(calls, 4);
    flights.PlayTF(
        FlyEffectType::FightPower, MakeNode("Icon", {}), [&](auto&) { ++calls; }, 40);
    Step(3);
    EXPECT_EQ(calls, 4) << "a kind without a target starts nothing";
}

TEST_F(Rewards, CollectedResourcesSendIconsByTheSquareRootOfTheirShare) {
    ResourceHarvestManager& harvest = HarvestGold();
    Node& building = MakeNode("Building", {});
    // The count is 15 times the root of value / limit, cut to a whole number and held between 1
    // and 256: 400 / 100 gives 15 * 2 = 30, and 1 / 100 gives 1.5, so 1. The cases with a limit of
    // zero or below get a single icon.
    const std::tuple<int, int, std::size_t> cases[] = {
        {1, 100, 1}, {100, 100, 15}, {400, 100, 30}, {50, 0, 1}, {-5, -1, 1}, {1'000'000, 1, 256}};
    for (auto [value, limit, icons] : cases) {
        // IconCount covers what is in flight, so the icons of the last case have to go first.
        harvest.Clear();
        harvest.Play("gold", building, value, limit, false, false);
        EXPECT_EQ(harvest.IconCount(), icons) << value << '/' << limit;
    }
    harvest.Clear();
    harvest.Play("wood", building, 100, 100, false, false);
    EXPECT_EQ(harvest.IconCount(), 0u) << "a resource without a counter";
    harvest.Clear();
}

TEST_F(Rewards, TheNextCollectionFliesTheCoinsAndTipOfTheLastAgain) {
    ResourceHarvestManager& harvest = HarvestGold();
    Node& building = MakeNode("Building", {});

    // The objects that a collection makes: each takes the next instance id, however short its life.
    const auto Collect = [&] {
        const int before = SceneObject::Create("Before").GetNode().InstanceId();
        harvest.Play("gold", building, 100, 100, false, false);
        // Ids run on without a gap, so the distance less one is the number of objects made in
        // between.
        const int made = SceneObject::Create("After").InstanceId() - before - 1;
        // Gives the coins and the tip time to finish; until they are back, the next collection
        // could not use them again.
        RunFor(3);
        EXPECT_EQ(harvest.IconCount(), 0u);
        return made;
    };
    // The first round has to make 15 coins and a tip besides. Later rounds make nothing, which
    // shows that both are reused.
    EXPECT_GT(Collect(), 15);
    for (int again = 1; again < 3; ++again) EXPECT_EQ(Collect(), 0) << "collection " << again;
}

TEST_F(Rewards, MemoryIsAskedBackOnceTheLastCoinAndTipHaveGone) {
    ResourceHarvestManager& harvest = HarvestGold();
    const int before = IdleTrim::Instance().TrimCount();
    harvest.Play("gold", MakeNode("Building", {}), 100, 100, false, false);
    RunFrames(2);
    ASSERT_GT(harvest.IconCount(), 0u);
    EXPECT_EQ(IdleTrim::Instance().TrimCount(), before) << "while coins are in flight";
    RunFor(3);
    // One request for the whole collection, not one for each coin.
    EXPECT_EQ(IdleTrim::Instance().TrimCount(), before + 1);
}

TEST_F(Rewards, AnItemEffectRestsAtItsGoalBeforeItGoesBackToThePool) {
    Tick([] { ParticleManager::Instance().Update(); });
    AddBundle("Spark", {{"Spark.json", R"({"type": "Template", "components": {"CommonFxLogic": {},
        "ParticleSystem": {"rate": 20, "duration": 0.5, "startLifetime": 0.3}}})"}},
              ResourceType::Object);
    LoadNow({"Spark"});
    ItemHarvestManager& items = ItemHarvestManager::Instance();
    Node& target = MakeNode("Bag", {0.3f, 0, 0});
    Node& start = MakeNode("Chest", {});

    // The second flight takes the first one's effect from the pool, and rests again.
    for (int flight = 0; flight < 2; ++flight) {
        items.PlayEffect("Spark", target, start, 0, 32);
        ASSERT_EQ(items.FlightCount(), 1u);
        // Homing from rest at 32 units a second squared covers the 0.5 units in under 0.2 s.
        RunFor(0.25);
        EXPECT_EQ(items.FlightCount(), 1u) << flight;
        // Arrival in under 0.2 s plus half a second of rest ends before 0.7 s. So the checks at
        // 0.25 s and 0.45 s still find the flight, and the one at 0.75 s does not.
        RunFor(0.2);
        EXPECT_EQ(items.FlightCount(), 1u) << "it rests for half a second, flight " << flight;
        RunFor(0.3);
        EXPECT_EQ(items.FlightCount(), 0u) << flight;
    }
}

TEST_F(Rewards, ABattleDropFliesToItsTargetAndBackToThePool) {
    AddBundle(
        "UIIdleBattle",
        {{"BattleDropUiItem.json",
          R"({"type": "Template", "layer": "UI", "components": {"SpriteWidget": {"atlas": "Common"}}})"}});
    LoadNow({"UIIdleBattle"});
    UseSampleBuiltins();
    ItemHarvestManager& items = ItemHarvestManager::Instance();
    Node& target = MakeNode("Bag", {1, 1, 0});
    // The start is a bare position, so no node has to exist where the drop appears. Its template
    // must be loaded by now.
    items.PlayChest(target, Vector3(-1, -1, 0));
    ASSERT_EQ(items.FlightCount(), 1u);
    RunFor(0.3);
    EXPECT_EQ(items.FlightCount(), 1u) << "still bursting out";
    // 2.3 s in all leaves time for both the burst and the way to the bag.
    RunFor(2);
    EXPECT_EQ(items.FlightCount(), 0u);
}

} // namespace

} // namespace tarnwick
