/*
 * Registers five small components of effect templates and gives them their behaviour.
 * ParticleScale acts once at its start and test_uv on each update, while HangPoints and
 * ExpeditionParticle act when they are called. The Declare methods let the base class declare its
 * fields first and then tie the quoted names to the public members, which is how the settings
 * reach the code.
 */
#include "client/fx/particles/effect_components.h"

#include "client/core/utils/log.h"
#include "engine/object/fields.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "fmt/core.h"

namespace tarnwick {

namespace {

const Registration<ParticleScale> scaleRegistration;
const Registration<HangPoints> hangPointsRegistration;
const Registration<ExpeditionParticle> expeditionRegistration;
const Registration<FixShader> fixShaderRegistration;
const Registration<test_uv> scrollRegistration;

constexpr float scrollStepSeconds = 0.02f;

} // namespace

void ParticleScale::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("scaleSize", scaleSize);
}

void ParticleScale::OnStart() {
    for (const Ref<ParticleSystem>& system : Owner().GetComponentsInTree<ParticleSystem>()) {
        // Multiplies what the system already holds: with a scaleSize of 2, a startSize of 0.5
        // becomes 1. Running this twice would scale twice.
        system->startSpeed *= scaleSize;
        system->startSize *= scaleSize;
        if (const Ref<ParticleRenderer> renderer =
                system->Owner().GetComponent<ParticleRenderer>()) {
            renderer->lengthScale *= scaleSize;
            renderer->velocityScale *= scaleSize;
        }
    }
}

Ref<Node> HangPoints::GetHangPointByIndex(int index) const {
    // std::ssize is signed, so an index of -1 is compared as -1. An empty list turns down every
    // index.
    if (index >= 0 && index < std::ssize(hangPoints)) return hangPoints[index];
    GameUtils::LogError("get hangpoint error  index exception");
    return nullptr;
}

Ref<Node> HangPoints::GetHangPointByName(std::string_view name) const {
    for (const Ref<Node>& point : hangPoints) {
        // Empty entries are passed over, and of two points with the same name the earlier one
        // wins.
        if (point && point->Name() == name) return point;
    }
    GameUtils::LogError(fmt::format("get hangpoint error name is:{}", name));
    return nullptr;
}

void HangPoints::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("hangPoints", hangPoints);
}

void ExpeditionParticle::SetWorldSide(float minY, float maxY) {
    // Inactive renderers are included, so parts that are switched on later already have the band.
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInTree<Renderer>(Inactive::Include)) {
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            if (!material) continue;
            material->SetFloat("_YminPosition", minY);
            material->SetFloat("_YmaxPosition", maxY);
        }
    }
}

void FixShader::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("thisMaterial", thisMaterial);
    fields("shaders", shaders);
}

void test_uv::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("x1speed", x1speed);
    fields("y1speed", y1speed);
}

void test_uv::OnUpdate() {
    // An x1speed of 0.5 adds 0.01 per update, which is one whole texture width in 100 updates.
    v1 += Vector2(x1speed, y1speed) * scrollStepSeconds;
    Owner().GetComponent<Renderer>()->InstanceMaterial()->SetTextureOffset(Material::mainTexture,
                                                                           v1);
}

} // namespace tarnwick
