/*
 * Checks particle counts over time and the pixels that particles and trails leave on the screen.
 * The counting test steps the clock and compares with numbers worked out from rate, bursts and
 * lifetime. The drawing tests use a camera that shows one unit as one pixel, with the origin at
 * pixel (64, 64), so world positions can be read off as pixels.
 */
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/pixels.h"

namespace tarnwick {

namespace {

struct Particles : EngineFixture {
    /// It sees 128 units across, a pixel each, about the origin.
    static void AddCamera() {
        Camera& camera = *SceneObject::Create("camera").AddComponent<Camera>();
        camera.isOrthographic = true;
        camera.orthographicSize = 64;
        camera.GetNode().SetPosition({0, 0, -10});
    }

    int CountAfter(double seconds) {
        RunFor(seconds);
        return static_cast<int>(system.Particles().size());
    }

    ParticleSystem& system = *SceneObject::Create("sparks").AddComponent<ParticleSystem>();
};

TEST_F(Particles, EmitByDelayRateAndBurstsAndThenRunOut) {
    // A new system plays by itself, so it is stopped until it is set up and then starts from zero.
    system.Stop();
    system.startDelay = 0.5f;
    system.rate = 10;
    system.bursts = {{0, 5}, {0.5f, 100}};
    system.startLifetime = 2;
    system.Play();
    EXPECT_EQ(CountAfter(0.4), 0);
    // After 0.75 s, 0.25 s lie behind the delay: the first burst gives 5, and 10 a second gives
    // 2.5, of which 2 are out.
    EXPECT_EQ(CountAfter(0.35), 5 + 2);
    system.simulationSpeed = 0;
    EXPECT_EQ(CountAfter(5), 7);
    system.simulationSpeed = 2;
    // Half a second at double speed completes the one second of emission: 5 + 100 from the bursts
    // and about 10 from the rate.
    EXPECT_NEAR(CountAfter(0.5), 115, 1);
    EXPECT_TRUE(system.IsPlaying());
    // Another 2.2 s of the system's time outlast the lifetime of 2 s, and without particles the
    // system counts as finished.
    EXPECT_EQ(CountAfter(1.1), 0);
    EXPECT_FALSE(system.IsPlaying());

    system.loop = true;
    system.maxParticles = 150;
    system.Play();
    // The second round would bring the total above 200, so the limit decides.
    EXPECT_EQ(CountAfter(1.1), 150);
}

TEST_F(Particles, AreDrawnWithTheirColourOverLifeAndStretched) {
    AddCamera();
    system.bursts = {{0, 1}};
    system.coneAngle = 0;
    system.startSpeed = 40;
    system.startSize = 20;
    system.colorOverLife.keys = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};
    // The particle is now half a second old: it has risen 40 * 0.5 = 20 pixels to 84, and its
    // colour is halfway from red to blue. At size 20 it ends at 94, short of 96.
    RunFrames(31);
    EXPECT_THAT(ScreenPixel(64, 84), IsColor({0.5f, 0, 0.5f}, 6));
    EXPECT_THAT(ScreenPixel(64, 96), IsColor(Color::black));

    ParticleRenderer& renderer = *system.Owner().GetComponent<ParticleRenderer>();
    renderer.isStretched = true;
    renderer.lengthScale = 4;
    RunFrames();
    // Stretching works along the movement alone: it now covers 96, while 12 pixels to the side of
    // its centre stays black.
    EXPECT_THAT(ScreenPixel(64, 96), IsColor({0.5f, 0, 0.5f}, 10));
    EXPECT_THAT(ScreenPixel(76, 84), IsColor(Color::black));

    // Cuts off what lies above y = 25, and pixel 96 is at y = 32.
    renderer.InstanceMaterial()->SetFloat("_YmaxPosition", 25);
    RunFrames();
    EXPECT_THAT(ScreenPixel(64, 96), IsColor(Color::black));
}

TEST_F(Particles, TrailFollowsItsNodeAndDiesAway) {
    AddCamera();
    TrailRenderer& trail = *SceneObject::Create("comet").AddComponent<TrailRenderer>();
    trail.startWidth = trail.endWidth = 6;
    // One unit a frame: the end at x = 10 was passed 20 frames ago and still shows, and x = -10,
    // passed 40 frames ago, has faded.
    for (int x = -30; x <= 30; ++x) {
        trail.GetNode().SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_THAT(ScreenPixel(64 + 10, 64), IsColor(Color::white));
    EXPECT_THAT(ScreenPixel(64 - 10, 64), IsColor(Color::black));
    RunFor(0.6);
    EXPECT_EQ(CountPixels(Graphics::ReadScreen(), IsColor(Color::white)), 0);
}

} // namespace

} // namespace tarnwick
