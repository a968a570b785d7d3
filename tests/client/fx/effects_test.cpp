/*
 * Checks the life of pooled particle effects: how they load, end, fade and return for another
 * caller. ParticleManager hands out a handle at once, fills in its object when the bundle is
 * there, and on removal moves that object from the looper to the pool. The fixture's tick drives
 * the manager, and of its two bundles only Spark is loaded in advance, so Late shows an effect
 * that has to wait.
 */
#include "client/fx/particles/common_fx_logic.h"
#include "client/fx/particles/particle_manager.h"
#include "client/resources/loading/load_manager.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/assets/material.h"
#include "engine/scene/scene_object.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

class Effects : public ClientFixture {
protected:
    using Handle = ParticleManager::Handle;

    Effects() {
        Tick([] { ParticleManager::Instance().Update(); });
        for (const std::string id : {"Spark", "Late"}) {
            AddBundle(id,
                      {{id + ".json", R"({"type": "Template", "components": {"CommonFxLogic": {},
                "ParticleSystem": {"rate": 20, "startDelay": 0.25, "duration": 0.5, "startLifetime": 0.3}}})"}},
                      ResourceType::Object);
        }
        LoadNow({"Spark"});
    }

    Handle Add(float time, bool isDestroy = false, const std::string& id = "Spark", int queue = 0) {
        return effects.Add(
            id, id, time, looper, isDestroy, false, [this] { ++ends; }, queue);
    }

    // The parent tells an effect in use from a pooled one, whose object lives on. There is no
    // object before loading or after destruction.
    bool IsShown(const Handle& effect) const {
        return effect->obj && effect->transform->Parent() == looper.Get();
    }

    ParticleManager& effects = ParticleManager::Instance();
    int ends = 0;
};

TEST_F(Effects, EachEndsAtItsTime) {
    const Handle timed = Add(0.2f);
    // Its own play time is startDelay + duration, 0.25 + 0.5 = 0.75 s, with the particles'
    // lifetime left out. At 0.7 s it is therefore still there when the 0.2 s one has gone.
    const Handle own = Add(ParticleEntity::ownPlayTime, true);
    const Handle untimed = Add(ParticleEntity::untimed);
    EXPECT_FLOAT_EQ(own->PlayTime(), 0.75f);

    RunFor(0.7);
    EXPECT_FALSE(IsShown(timed));
    EXPECT_TRUE(timed->obj);
    EXPECT_TRUE(IsShown(own));
    RunFor(5);
    // isDestroy makes the object go instead of being pooled. The untimed effect has not ended,
    // hence two ends.
    EXPECT_FALSE(own->obj);
    EXPECT_TRUE(IsShown(untimed));
    EXPECT_EQ(ends, 2);
}

TEST_F(Effects, ASystemWithoutARendererKeepsItsPlaceInTheOrder) {
    // Its root is inactive, so the second system has not been given a renderer of its own.
    AddBundle("Trio", {{"Trio.json", R"({"type": "Template", "active": false,
        "components": {"ParticleSystem": {}, "ParticleRenderer": {}}, "children": [
        {"name": "Bare", "components": {"ParticleSystem": {}}},
        {"name": "Drawn", "components": {"ParticleSystem": {}, "ParticleRenderer": {}}}]})"}},
              ResourceType::Object);
    LoadNow({"Trio"});
    const Handle trio = Add(ParticleEntity::untimed, false, "Trio");
    ASSERT_EQ(trio->psList.size(), 3);
    EXPECT_FALSE(trio->obj->FindComponent<ParticleRenderer>("Bare"));
    const int first = trio->obj->GetComponent<ParticleRenderer>()->sortingOrder;
    // Bare takes up first + 1 although it has nothing to draw with.
    EXPECT_EQ(trio->obj->FindComponent<ParticleRenderer>("Drawn")->sortingOrder, first + 2);
}

TEST_F(Effects, OneThatIsRemovedTwiceGoesToOneCallerOnly) {
    const Handle first = Add(ParticleEntity::untimed);
    effects.Remove(first);
    // Were it pooled twice, two callers would share one effect. Below, one Add receives first
    // without a new object being made, and the next Add gets another handle.
    effects.Remove(first);
    EXPECT_EQ(ends, 1);

    EXPECT_NE(Add(1, false, "Spark", 3000), first) << "a forced queue has a pool of its own";
    const int objects = Object::LivingCount();
    EXPECT_EQ(Add(1), first);
    EXPECT_EQ(Object::LivingCount(), objects);
    EXPECT_NE(Add(1), first);
}

TEST_F(Effects, OneWhoseBundleIsNotLoadedAppearsWhereItWasPut) {
    const Handle late = Add(ParticleEntity::untimed, false, "Late");
    const Handle withdrawn = Add(ParticleEntity::untimed, false, "Late");
    // The handle keeps the position until there is an object to apply it to. The withdrawn one
    // gets no object and does not enter the pool.
    late->SetPosition({1, 2, 3});
    effects.Remove(withdrawn);
    ASSERT_TRUE(RunUntil([&] { return IsShown(late); }));
    EXPECT_EQ(late->transform->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(withdrawn->obj);
    EXPECT_NE(Add(1, false, "Late"), withdrawn);
}

TEST_F(Effects, AFadeEndsItAndLeavesItWholeForTheNextCaller) {
    // 17 frames split into 8 with the effect still shown and 9 that finish it. A fade of no length
    // splits into 0 and 1, so it ends on the next frame.
    for (const auto& [seconds, frames] : {std::pair{0.5f, 17}, {0.0f, 1}}) {
        const Handle effect = Add(ParticleEntity::untimed);
        Material& material = *effect->obj->GetComponent<ParticleRenderer>()->InstanceMaterial();
        material.SetColor("_TintColor", Color::white);
        EXPECT_TRUE(effects.RemoveWaitTime(effect, seconds));
        EXPECT_FALSE(effects.RemoveWaitTime(effect, seconds));
        RunFrames(frames / 2);
        EXPECT_TRUE(IsShown(effect));
        RunFrames(frames - frames / 2);
        EXPECT_FALSE(IsShown(effect)) << seconds;
        // The fade must leave alpha at 1, or the next caller would get a faded effect.
        EXPECT_EQ(material.GetColor("_TintColor").a, 1);
    }

    // A removal ends the fade too, which must not go on in the effect of the next caller.
    const Handle removed = Add(ParticleEntity::untimed);
    EXPECT_TRUE(effects.RemoveWaitTime(removed, 0.5f));
    effects.Remove(removed);
    ASSERT_EQ(Add(ParticleEntity::untimed), removed);
    // Longer than the 17 frames of the old fade, which would have taken the effect away by now.
    RunFrames(20);
    EXPECT_TRUE(IsShown(removed));
}

TEST_F(Effects, ScriptsPauseAndScaleThem) {
    OpenScripts();
    SetGlobal("parent", looper);
    RunLua(R"(effect = LuaUtils.AddParticle("Spark", "Spark", -1, parent, false, false)
              logic = effect.obj:GetComponent("CommonFxLogic")
              logic:OnPlay() logic:SetScale(3) logic:OnPause())");
    ParticleSystem& system = *looper->Owner().GetComponentInTree<ParticleSystem>();
    // Past the 0.25 s start delay, so particles would exist if the pause did not hold.
    RunFor(0.5);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_EQ(system.GetNode().LocalScale(), Vector3(3));

    RunLua("logic:OnResume()");
    RunFor(0.5);
    EXPECT_FALSE(system.Particles().empty());
    // The object goes to the pool and is not destroyed, so system can still be read below.
    RunLua("logic:OnEnd() LuaUtils.RemoveParticle(effect)");
    EXPECT_EQ(system.GetNode().LocalScale(), Vector3(1));
    EXPECT_EQ(system.GetNode().Parent(), effects.PoolTransform().Get());
}

} // namespace

} // namespace tarnwick
