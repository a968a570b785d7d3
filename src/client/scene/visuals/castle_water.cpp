/*
 * Each frame this pushes wave shape, wave direction and light to the shader globals, and scrolls
 * two normal maps on the material itself. All directions go through one helper that adds the
 * wind's angle, so turning the wind turns waves and drift together. The globals are shared, so
 * with two such components the one that updates last decides the waves and the light. The scroll
 * offsets are the only state carried from frame to frame.
 */
#include "client/scene/visuals/castle_water.h"

#include <numbers>

#include "base/clock.h"
#include "client/core/geometry/vector_helpers.h"
#include "engine/object/fields.h"
#include "engine/render/assets/material.h"
#include "engine/scene/node.h"

namespace tarnwick {

using VectorHelpers::Div;
using VectorHelpers::Mul;

namespace {
const Registration<CastleWater> registration;
}

// The two running offsets are not declared here; they are working state and not settings.
void CastleWater::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("mat", mat);
    fields("sun", sun);
    fields("windAngle", windAngle);
    fields("waveAngles", waveAngles);
    fields("waveSpeeds", waveSpeeds);
    fields("waveScales", waveScales);
    fields("waveLengths", waveLengths);
    fields("waveExponents", waveExponents);
    fields("waveOffsets", waveOffsets);
    fields("normalMapAngle0", normalMapAngle0);
    fields("normalMapAngle1", normalMapAngle1);
    fields("normalMapSpeed0", normalMapSpeed0);
    fields("normalMapSpeed1", normalMapSpeed1);
}

void CastleWater::OnUpdate() {
    SetWaves();
    Drift("_NormalMap0", normalMapOffset0, normalMapAngle0, normalMapSpeed0);
    Drift("_NormalMap1", normalMapOffset1, normalMapAngle1, normalMapSpeed1);
    SetLight();
}

// With a wind of 0, an angle of 17 gives about (0.956, 0.292).
Vector2 CastleWater::Heading(float angle) const {
    const float radians = glm::radians(windAngle + angle);
    return {std::cos(radians), std::sin(radians)};
}

void CastleWater::SetWaves() const {
    // Radians per unit of length: a wave length of 8 gives about 0.785. The lengths are divisors,
    // so even an unused wave needs one that is not zero.
    const Vector4 constants = Div(Vector4(2 * std::numbers::pi_v<float>), waveLengths);
    ShaderValues& globals = Shader::Globals();
    globals.SetVector("_WaveScales", waveScales);
    globals.SetVector("_WaveExponents", waveExponents);
    globals.SetVector("_WaveOffsets", waveOffsets);
    // Two headings share a vector: the first wave's in x and y, the second's in z and w.
    globals.SetVector("_WaveDirection01", {Heading(waveAngles.x), Heading(waveAngles.y)});
    globals.SetVector("_WaveDirection23", {Heading(waveAngles.z), Heading(waveAngles.w)});
    globals.SetVector("_WaveConstants", constants);
    // Component by component, half the scale times the constant times the exponent. The default
    // second wave gives 0.5 * 2 * 0.209 * 4, about 0.84.
    globals.SetVector("_WaveDerivativeConstants",
                      Mul(Mul(0.5f * waveScales, constants), waveExponents));
}

void CastleWater::Drift(std::string_view normalMap, Vector2& offset, float angle, float speed) {
    // The offset is summed from frame times, so a new speed or wind bends the path from here on
    // without a jump.
    offset += Heading(angle) * speed * Clock::Instance().DeltaTime();
    // The sum is kept without the tiling, which is applied only on writing. A sum of 0.01 under a
    // tiling of 4 is written as 0.04.
    mat->SetTextureOffset(normalMap, Mul(offset, mat->GetTextureScale(normalMap)));
}

void CastleWater::SetLight() const {
    // Points towards the sun, hence the minus.
    const Vector3 light = sun ? -sun->Forward() : Axis::up;
    const float extreme =
        mat->GetFloat(light.y >= 0 ? "_DeepWaterIntensityZenith" : "_DeepWaterIntensityDark");
    // The height of the light is the weight: 0 gives the horizon's intensity, 1 or -1 the full
    // extreme, and 0.25 a quarter of the way to the zenith's.
    const float intensity =
        Lerp(mat->GetFloat("_DeepWaterIntensityHorizon"), extreme, std::abs(light.y));
    Shader::Globals().SetVector("_LightDir", {light, 0});
    Shader::Globals().SetColor("_DeepWaterColor",
                               mat->GetColor("_DeepWaterColorUnlit") * intensity);
}

} // namespace tarnwick
