/*
 * Holds the text of the built-in shaders and makes them, and materials that use them, when asked.
 * A shader is parsed from its text, while a material goes through `Material::FromShader` and so
 * finds its shader by the declared name. In the lit text, a surface at right angles to the sun
 * still gets 0.15 of its light.
 */
#include "engine/assets/asset_library.h"
#include "engine/render/assets/material.h"

namespace tarnwick {

namespace {

constexpr char colorText[] = R"(
#shader Unlit/Color
#property _Color #FFFFFF
#pass
#fragment
void main() { fragColor = _Color; }
)";

constexpr char textureText[] = R"(
#shader Unlit/Texture
#property _Color #FFFFFF
#property _MainTex Textures/White
#pass
#fragment
void main() { fragColor = texture(_MainTex, uv) * _Color; }
)";

// The Transparent queue lies beyond `lastSolid`, so sprites are drawn farthest first, as blending
// needs.
constexpr char spriteText[] = R"(
#shader Unlit/Sprite
#queue Transparent
#property _Color #FFFFFF
#property _MainTex Textures/White
#pass
#blend Alpha
#depth Test
#cull Off
#fragment
void main() { fragColor = texture(_MainTex, uv) * color * _Color; }
)";

// Warm sunlight that wraps a little around edges, over a cool sky and a dim bounce from below.
constexpr char litText[] = R"(
#shader Lit/VertexColor
#property _Color #FFFFFF
#property _MainTex Textures/White
#property _LightDir -0.45 0.75 -0.5
#property _LightColor 0.62 0.56 0.44
#property _SkyColor 0.50 0.55 0.64
#property _GroundColor 0.34 0.32 0.34
#pass
#fragment
uniform vec3 _LightDir, _LightColor, _SkyColor, _GroundColor;

void main() {
    vec3 facing = normalize(normal);
    float sun = max(dot(facing, normalize(_LightDir)) * 0.85 + 0.15, 0.0);
    vec3 light = mix(_GroundColor, _SkyColor, facing.y * 0.5 + 0.5) + _LightColor * sun;
    fragColor = texture(_MainTex, uv) * color * _Color * vec4(light, 1.0);
}
)";

// As a template argument, the text must be a named array with static storage; a string literal
// would not compile.
template <const char* text>
Ref<Asset> MakeShader() {
    return Asset::Create<Shader>(text);
}

// Taken by reference because a `std::string_view` cannot itself be a template argument.
template <const std::string_view& shader>
Ref<Asset> MakeMaterial() {
    return Material::FromShader(shader);
}

// A shader's key must be "Shaders/" and the name in its #shader line, since `Shader::Find` builds
// the key that way.
const ProvidedAsset provided[] = {
    {"Shaders/Unlit/Color", MakeShader<colorText>},
    {"Shaders/Unlit/Texture", MakeShader<textureText>},
    {"Shaders/Unlit/Sprite", MakeShader<spriteText>},
    {"Shaders/Lit/VertexColor", MakeShader<litText>},
    {"Materials/Copy", MakeMaterial<Shaders::texture>},
    {"Materials/Sprite", MakeMaterial<Shaders::sprite>},
    {"Materials/Lit", MakeMaterial<Shaders::lit>},
};

} // namespace

} // namespace tarnwick
