/*
 * Times a cloud of 20,000 particles against bare quads laid out from the same kind of cloud.
 * MakeCloud builds it for both sides; the bare side lets the engine emit it once, copies out the
 * centres and the texture, and then draws them without the particle system.
 */
#include "base/random.h"
#include "engine/assets/asset_library.h"
#include "engine/particles/particle_system.h"
#include "engine/render/assets/sprite.h"
#include "engine/scene/scene_object.h"
#include "harness/drawing.h"

namespace tarnwick {

namespace {

constexpr int particleCount = 20'000;
constexpr float particleSide = 12;
const Vector2 middle(screenWidth / 2, screenHeight / 2);

/// A cloud that drifts too slowly to leave the screen, and lives for longer than the run.
ParticleSystem& MakeCloud() {
    // The fixed seed makes the random cloud repeatable from one call to the next.
    Random::Instance().Seed(1);
    ParticleSystem& cloud = *SceneObject::Create("Cloud").AddComponent<ParticleSystem>();
    cloud.GetNode().SetPosition({middle / Sprite::pixelsPerUnit, 0});
    // With this scale a particle's units are pixels. The radius of 340 and half a particle, 6,
    // come to 346, which fits in half the screen's height, 360.
    cloud.GetNode().SetLocalScale(Vector3(1 / Sprite::pixelsPerUnit));
    cloud.shape = ParticleSystem::Shape::Circle;
    cloud.radius = 340;
    cloud.maxParticles = particleCount;
    cloud.bursts = {{0, particleCount}};
    cloud.startLifetime = 1000;
    cloud.startSize = particleSide;
    cloud.colorOverLife.keys = {{0, Vector4(1)}, {1, Vector4(0)}};
    return cloud;
}

void TimeParticles(benchmark::State& state) {
    Stage stage;
    AddScreenCamera();
    const ParticleSystem& cloud = MakeCloud();
    TimeFrames(state, [&](int) { stage.RunFrames(); });
    // Fails the run if particles died or were never emitted, since the time would then be for less
    // work.
    EXPECT_EQ(std::ssize(cloud.Particles()), particleCount);
}

void TimeBareLoop(benchmark::State& state) {
    std::vector<Vector2> centers;
    Image dot;
    {
        // This stage ends with the block, before TimeBareQuads opens its own. The frame is needed
        // for the burst to emit.
        Stage stage;
        const ParticleSystem& cloud = MakeCloud();
        stage.RunFrames();
        for (const auto& particle : cloud.Particles())
            centers.push_back(middle + Vector2(particle.position));
        dot = AssetLibrary::Instance().LoadBuiltin<Texture>("Textures/Dot")->ReadPixels();
    }
    TimeBareQuads(state, dot, particleCount, [&](std::span<Vertex> vertices, int) {
        for (int i = 0; i < particleCount * 4; ++i) {
            vertices[i].uv = quadCorners[i % 4];
            vertices[i].position = {centers[i / 4] + (vertices[i].uv - 0.5f) * particleSide, 0};
        }
    });
}

const Bench::Entry particles =
    Bench::Comparison{"frame/20,000 particles", TimeParticles, TimeBareLoop, 1.5, framesTimed};

} // namespace

} // namespace tarnwick
