#include "client/fx/particles/particle_manager.h"
#include "engine/scene/scene_object.h"
#include "harness/bench.h"
#include "support/client/client_fixture.h"

namespace tarnwick {

namespace {

constexpr int effectCount = 1000;

/// An effect of one particle system, loaded, with the pool ticked every frame.
class EffectPool : public Bench::Rig<ClientFixture> {
public:
    EffectPool() {
        Tick([] { ParticleManager::Instance().Update(); });
        AddBundle("Spark", {{"Spark.json", R"({"type": "Template", "components": {
            "CommonFxLogic": {}, "ParticleSystem": {"rate": 20, "duration": 0.5, "startLifetime": 0.3}}})"}},
                  ResourceType::Object);
        LoadNow({"Spark"});
    }

    /// Starts them all, lets a frame pass, and ends them all.
    void StartAndEnd() {
        ParticleManager& effects = ParticleManager::Instance();
        handles.clear();
        for (int i = 0; i < effectCount; ++i) {
            handles.push_back(effects.Add("Spark", "Spark", ParticleEntity::untimed, looper, false,
                                          false, nullptr, i % 2 == 0 ? 0 : 3000));
        }
        RunFrames(1);
        for (const ParticleManager::Handle& handle : handles) effects.Remove(handle);
        RunFrames(1);
    }

private:
    std::vector<ParticleManager::Handle> handles;
};

double ObjectsMadeWhenWarm() {
    EffectPool pool;
    pool.StartAndEnd();

    // Every object takes the next instance id, however short its life.
    const int before = SceneObject::Create("Before").GetNode().InstanceId();
    pool.StartAndEnd();
    return SceneObject::Create("After").InstanceId() - before - 1;
}

const Bench::Entry objects = Bench::Figure{"effects/objects made by 1,000 pooled starts and ends",
                                           ObjectsMadeWhenWarm, "objects", 0};

} // namespace

} // namespace tarnwick
