/*
 * Draws the particles of the `ParticleSystem` on the same scene object as one batch of quads,
 * which face the camera or are stretched along their velocity. Each `Draw` first samples the
 * system's curves into a table, then looks up every particle's colour and size there and writes
 * its four corners in world space.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/assets/asset_library.h"
#include "engine/object/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<ParticleRenderer> registration;

/// Colour and size at even steps of a particle's life, so that a particle costs a look-up and not
/// two curves.
class LifeTable {
public:
    struct Look {
        Color32 color;
        float halfSize;
    };

    explicit LifeTable(const ParticleSystem& system) {
        const auto factor = [](const Curve& curve, float life) {
            // A curve without keys gives 1 and so leaves the start colour or the size unchanged.
            return curve.keys.empty() ? Vector4(1) : curve.Evaluate(life);
        };
        const float halfScale = system.SizeScale() / 2;
        for (int step = 0; step < steps; ++step) {
            // Dividing by 63 puts the first step at life 0 and the last at exactly 1.
            const float life = step / (steps - 1.0f);
            looks[step] = {
                (system.startColor * Color::FromVector(factor(system.colorOverLife, life)))
                    .ToBytes(),
                factor(system.sizeOverLife, life).x * halfScale};
        }
    }

    // Rounds to the nearest step: a life of 0.5 gives 32. Nothing is clamped, so `life` must lie
    // between 0 and 1.
    const Look& At(float life) const { return looks[static_cast<int>(life * (steps - 1) + 0.5f)]; }

private:
    static constexpr int steps = 64;

    Look looks[steps];
};

} // namespace

Bounds ParticleRenderer::GetBounds() const {
    // Starting from the node gives a system without particles a box around that point.
    Bounds bounds{GetNode().Position(), GetNode().Position()};
    if (!system) return bounds;
    const Matrix4 toWorld = system->ParticlesToWorld();
    for (const auto& particle : system->Particles())
        bounds.Include(MultiplyPoint(toWorld, particle.position));
    // The box so far holds only centres. A largest size of 2 at scale 1 widens it by 1 on each
    // side.
    return Bounds::FromCenter(bounds.Center(),
                              bounds.Size() + system->startSize.max * system->SizeScale());
}

void ParticleRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields("isStretched", isStretched);
    fields("lengthScale", lengthScale);
    fields("velocityScale", velocityScale);
}

void ParticleRenderer::OnCreate() {
    // May find nothing, so `Draw` and `GetBounds` test `system` first.
    system = Owner().GetComponent<ParticleSystem>();
    if (!SharedMaterial())
        SetSharedMaterial(AssetLibrary::Instance().LoadBuiltin<Material>("Materials/Particle"));
}

void ParticleRenderer::Draw(DrawList& list) {
    if (!system || system->Particles().empty()) return;

    const Quaternion view = list.GetCamera().GetNode().Rotation();
    const Vector3 viewRight = view * Axis::right, viewUp = view * Axis::up,
                  viewForward = view * Axis::forward;
    const Matrix4 toWorld = system->ParticlesToWorld();
    const LifeTable table(*system);
    const auto particles = system->Particles();

    // Room for all quads is requested at once, and the loop fills it in order, four vertices to a
    // particle.
    Vertex* quad =
        list.AddQuads(MakeItem(GetNode().Position()), static_cast<int>(particles.size())).data();
    for (const ParticleSystem::Particle& particle : particles) {
        const auto& [color, halfScale] = table.At(particle.life);
        // The table already contains the half. A size of 2 with a curve value of 0.5 and scale 1
        // looks up 0.25, giving 0.5 here and a quad 1 wide.
        const float halfSize = particle.size * halfScale;
        Vector3 right = viewRight * halfSize;
        Vector3 up = viewUp * halfSize;
        if (isStretched) {
            const Vector3 velocity = MultiplyVector(toWorld, particle.velocity);
            // The width is at right angles to both the flight and the view, which turns the flat
            // side to the camera as far as the direction of flight allows.
            right = Normalized(cross(velocity, viewForward)) * halfSize;
            // Half the length: with `halfSize` 0.5, `lengthScale` 2, speed 10 and `velocityScale`
            // 0.1 it is 1 + 0.5, so the quad is 3 long.
            up = Normalized(velocity) * (halfSize * lengthScale) + velocity * (velocityScale / 2);
        }
        const Vector3 center = MultiplyPoint(toWorld, particle.position);
        *quad++ = {center - right - up, {0, 0}, color};
        *quad++ = {center - right + up, {0, 1}, color};
        *quad++ = {center + right + up, {1, 1}, color};
        *quad++ = {center + right - up, {1, 0}, color};
    }
}

} // namespace tarnwick
