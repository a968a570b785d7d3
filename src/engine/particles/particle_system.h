#pragma once

#include <span>
#include <vector>

#include "base/color.h"
#include "engine/animation/animated.h"
#include "engine/animation/curve.h"

namespace tarnwick {

/// A number that is drawn anew for each particle. In content it is one number, or the two ends.
struct RandomRange {
    RandomRange(float value = 0) : min(value), max(value) {}

    float Draw() const;

    RandomRange& operator*=(float factor) {
        min *= factor;
        max *= factor;
        return *this;
    }

    float min;
    float max;
};

void ReadValue(const JsonValue& json, RandomRange& range);

/// Emits and moves particles, which the `ParticleRenderer` beside it draws. It adds one if need be.
/// Deactivating it ends them.
class ParticleSystem final : public Animated {
public:
    /// Where particles begin and which way they fly. A cone opens along y, a circle lies in x and
    /// y.
    enum class Shape { Cone, Sphere, Circle };

    /// Whether sizes and distances follow the scale of its own node alone, or of those above it
    /// too.
    enum class Scaling { Local, Hierarchy };

    struct Burst {
        void Declare(Fields& fields);

        float time = 0; ///< Within each cycle.
        int count = 0;
    };

    struct Particle {
        Vector3 position;
        float life = 0; ///< From 0 at its birth to 1 at its end.
        Vector3 velocity;
        float lifePerSecond = 0;
        float size = 0;
    };

    /// Starts to emit, after the delay. One that is emitting goes on as it is.
    void Play();

    /// The particles that are out live to their end.
    void Stop() { isEmitting = false; }
    void Clear() { particles.clear(); }

    /// While it emits, or has particles out after it has run to its end.
    bool IsPlaying() const { return isEmitting || (hasRunOut && !particles.empty()); }

    std::span<const Particle> Particles() const { return particles; }

    /// From the space that its particles are in.
    Matrix4 ParticlesToWorld() const;

    /// What the scale of its node makes of a particle's size.
    float SizeScale() const;

    void Declare(Fields& fields) override;

    bool playOnEnable = true;
    float startDelay = 0;
    float duration = 1; ///< Of one cycle.
    bool loop = false;
    float simulationSpeed = 1;

    bool isEmissionEnabled = true;
    float rate = 0; ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    Shape shape = Shape::Cone;
    float radius = 0;
    float coneAngle = 25;

    RandomRange startLifetime = 1;
    RandomRange startSpeed = 1;
    RandomRange startSize = 1;
    Color startColor = Color::white;
    Curve colorOverLife; ///< Factors, over a life from 0 to 1.
    Curve sizeOverLife;
    Vector3 acceleration;

    bool isInWorldSpace = false; ///< Otherwise the particles that are out move with its node.
    Scaling scaling = Scaling::Local;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float deltaTime) override;

    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void EmitBetween(float from, float to);
    void Emit(int count);
    Matrix4 EmitterToWorld() const;

    std::vector<Particle> particles;
    bool isEmitting = false;
    bool hasRunOut = false;
    float cycleTime = 0; ///< Below 0 during the delay.
    float owed = 0;      ///< The fraction of a particle that the rate has not paid out.
};

} // namespace tarnwick
