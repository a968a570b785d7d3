/*
 * Checks that pooled objects are handed out again, and that ordered prefab copies are placed once
 * their bundle is loaded. Living references show whether an object was reused, newly made or
 * destroyed.
 */
#include "client/resources/pools/pool_manager.h"
#include "client/resources/pools/prefab_manager.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

// Inactive and away from the origin, so a taken object that is active and at zero shows that both
// were reset.
const std::string flag = R"({"type": "Template", "position": [1, 2, 3], "active": false})";

struct Counter : Component, IClear, IDispose {
    void Clear() override { ++clears; }
    // Destroys the component itself, so a test can see through its reference that the pool
    // disposed of it.
    void Dispose() override { DestroyNow(); }

    int clears = 0;
};

using Pools = ClientFixture;

TEST_F(Pools, HandBackTheNewestLivingObjectOnce) {
    AddBundle("Things", {{"Flag.json", flag}});
    LoadNow({"Things"});
    PoolManager& pools = PoolManager::Instance();
    const auto take = [&] { return pools.GetAtPool("Things", "Flag", looper); };
    const Ref<SceneObject> first = take(), second = take(), third = take();
    EXPECT_TRUE(first->IsActiveInScene());
    EXPECT_EQ(first->GetNode().LocalPosition(), Vector3());
    // "second" goes back twice on purpose. "third" goes back last but is destroyed afterwards, so
    // the next take has to pass over it and give "second".
    for (const auto& object : {first, second, second, third}) pools.PoolGo(*object);
    EXPECT_FALSE(first->IsActiveInScene());
    third->DestroyNow();

    EXPECT_EQ(take(), second);
    pools.Clear();
    EXPECT_FALSE(first);
    EXPECT_NE(take(), second);
    EXPECT_FALSE(pools.GetAtPool("Nothing", looper));

    const Ref<SceneObject> copy = pools.GetGo(second);
    pools.PoolGo(*copy);
    EXPECT_EQ(pools.GetGo(second), copy);
    EXPECT_TRUE(copy->IsActiveInScene());
}

TEST_F(Pools, KeyedPoolsMakeWhatIsRegistered) {
    PoolGO<int, Counter> components;
    components.RegType<Counter>(1, SceneObject::CreateTemplate("Original"));
    const Ref<Counter> counter = components.Get(1);
    EXPECT_FALSE(components.Get(2));
    components.Add(1, counter);
    EXPECT_EQ(components.Get(1)->clears, 1);
    components.Add(1, counter);
    components.Dispose();
    // Dispose() destroys the pooled component and also forgets what was registered: key 1 yields
    // nothing afterwards.
    EXPECT_FALSE(counter || components.Get(1));

    PoolKV<int, PrefabEntity> records;
    const auto record = records.Get(1);
    records.Add(1, record);
    // A record handed back under key 1 stays there for key 1; asking for key 2 makes another.
    EXPECT_NE(records.Get(2), record);
    EXPECT_EQ(records.Get(1), record);
}

TEST_F(Pools, OrderedCopyIsPlacedWhenItsBundleHasLoaded) {
    AddBundle("Flag", {{"Flag.json", flag}}, ResourceType::Object);
    PrefabManager& prefabs = PrefabManager::Instance();
    int placed = 0;
    const auto count = [&](PrefabEntity&) { ++placed; };
    const auto entity = prefabs.Add("Flag", "Flag", looper, count, {4, 5, 6});
    // Cancelled before the bundle is in, so its callback must not run and the count stays at 1.
    prefabs.Remove(prefabs.Add("Flag", "Flag", looper, count));
    LoadNow({});
    EXPECT_EQ(placed, 1);
    const Ref<SceneObject> copy = entity->gameObject;
    EXPECT_EQ(copy->GetNode().LocalPosition(), Vector3(4, 5, 6));
    prefabs.Remove(entity);
    EXPECT_FALSE(copy);
}

} // namespace

} // namespace tarnwick
