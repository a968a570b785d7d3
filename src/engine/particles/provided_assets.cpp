#include "engine/assets/asset_library.h"
#include "engine/render/assets/material.h"
#include "fmt/core.h"

namespace tarnwick {

namespace {

// The band of heights lets an effect in a scrolled list end where the list's window does.
constexpr char shaderText[] = R"(
#shader Particles/{0}
#queue Transparent
#property _TintColor #FFFFFF
#property _MainTex Textures/Dot
#property _YminPosition -1e9
#property _YmaxPosition 1e9
#pass
#blend {1}
#depth Test
#cull Off
#fragment
uniform vec4 _TintColor;
uniform float _YminPosition, _YmaxPosition;

void main() {{
    fragColor = texture(_MainTex, uv) * color * _TintColor;
    fragColor.a *= step(_YminPosition, worldPosition.y) * step(worldPosition.y, _YmaxPosition);
}}
)";

Ref<Asset> MakeShader(const char* name, const char* blend) {
    return Asset::Create<Shader>(fmt::format(shaderText, name, blend));
}

Ref<Asset> MakeDot() {
    constexpr int side = 32;
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance = glm::length((Vector2(x, y) + 0.5f) / (side / 2.0f) - 1.0f);
            image.At(x, y) =
                Color::white.WithAlpha(1 - glm::smoothstep(0.35f, 1.0f, distance)).ToBytes();
        }
    }
    return Asset::Create<Texture>(image);
}

const ProvidedAsset provided[] = {
    {"Textures/Dot", MakeDot},
    {"Shaders/Particles/Blended", [] { return MakeShader("Blended", "Alpha"); }},
    {"Shaders/Particles/Additive", [] { return MakeShader("Additive", "Add"); }},
    {"Materials/Particle",
     []() -> Ref<Asset> { return Material::FromShader("Particles/Blended"); }},
};

} // namespace

} // namespace tarnwick
