#include "engine/particles/particle_system.h"

#include "base/random.h"
#include "engine/object/fields.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<ParticleSystem> registration;

constexpr float minSeconds = 0.01f;

/// Spread evenly over the directions within `degrees` of the y axis.
Vector3 DirectionWithin(float degrees) {
    Random& random = Random::Instance();
    const float y = random.Range(std::cos(glm::radians(degrees)), 1);
    const float turn = random.Range(0, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(1 - y * y, 0.0f));
    return {ring * std::cos(turn), y, ring * std::sin(turn)};
}

} // namespace

float RandomRange::Draw() const {
    return min == max ? min : Random::Instance().Range(min, max);
}

void ReadValue(const JsonValue& json, RandomRange& range) {
    Vector2 ends;
    json.IsArray() ? ReadValue(json, ends) : ReadValue(json, ends.x);
    range.min = ends.x;
    range.max = json.IsArray() ? ends.y : ends.x;
}

void ParticleSystem::Burst::Declare(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

void ParticleSystem::Play() {
    if (std::exchange(isEmitting, true)) return;
    hasRunOut = false;
    cycleTime = -startDelay;
    owed = 0;
}

Matrix4 ParticleSystem::ParticlesToWorld() const {
    return isInWorldSpace ? Matrix4() : EmitterToWorld();
}

float ParticleSystem::SizeScale() const {
    return glm::length(EmitterToWorld()[0]);
}

void ParticleSystem::Declare(Fields& fields) {
    Animated::Declare(fields);
    fields("playOnEnable", playOnEnable);
    fields("startDelay", startDelay);
    fields("duration", duration);
    fields("loop", loop);
    fields("simulationSpeed", simulationSpeed);
    fields("isEmissionEnabled", isEmissionEnabled);
    fields("rate", rate);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("radius", radius);
    fields("coneAngle", coneAngle);
    fields("startLifetime", startLifetime);
    fields("startSpeed", startSpeed);
    fields("startSize", startSize);
    fields("startColor", startColor);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
    fields("acceleration", acceleration);
    fields("isInWorldSpace", isInWorldSpace);
    fields("scaling", scaling);
}

void ParticleSystem::OnCreate() {
    Owner().GetOrAddComponent<ParticleRenderer>();
}

void ParticleSystem::OnEnable() {
    Animated::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Animated::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Advance(float deltaTime) {
    const float seconds = std::min(deltaTime * simulationSpeed, 10.0f);
    if (!(seconds > 0)) return;
    MoveParticles(seconds);
    if (isEmitting) RunEmission(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    const Vector3 gain = acceleration * seconds;
    for (Particle& particle : particles) {
        particle.life += particle.lifePerSecond * seconds;
        particle.velocity += gain;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.life >= 1; });
}

void ParticleSystem::RunEmission(float seconds) {
    const float cycle = std::max(duration, minSeconds);
    float from = std::exchange(cycleTime, cycleTime + seconds);
    for (; cycleTime >= cycle && loop; cycleTime -= cycle)
        EmitBetween(std::exchange(from, 0), cycle);
    EmitBetween(from, std::min(cycleTime, cycle));
    hasRunOut = cycleTime >= cycle;
    isEmitting = !hasRunOut;
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (!isEmissionEnabled || to <= 0) return;
    for (const Burst& burst : bursts) {
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
    owed += rate * (to - std::max(from, 0.0f));
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);
}

void ParticleSystem::Emit(int count) {
    count = std::min<std::ptrdiff_t>(count, maxParticles - std::ssize(particles));
    if (count <= 0) return;

    const Matrix4 toParticles = isInWorldSpace ? EmitterToWorld() : Matrix4();
    while (count-- > 0) {
        Vector3 direction = DirectionWithin(shape == Shape::Cone ? coneAngle : 180);
        if (shape == Shape::Circle) direction = Normalized({direction.x, direction.z, 0});
        const Vector3 outward =
            shape == Shape::Cone ? Normalized({direction.x, 0, direction.z}) : direction;

        Particle& particle = particles.emplace_back();
        particle.position =
            MultiplyPoint(toParticles, outward * Random::Instance().Range(0, radius));
        particle.velocity = MultiplyVector(toParticles, direction * startSpeed.Draw());
        particle.lifePerSecond = 1 / std::max(startLifetime.Draw(), minSeconds);
        particle.size = startSize.Draw();
    }
}

Matrix4 ParticleSystem::EmitterToWorld() const {
    const Node& node = GetNode();
    if (scaling == Scaling::Hierarchy) return node.LocalToWorld();
    return Compose(node.Position(), node.Rotation(), node.LocalScale());
}

} // namespace tarnwick
