/*
 * Builds the two widget materials from one shader text and fills in the uniforms that clip a
 * panel. The picture and text shaders differ in the paint code put into their fragment stage; the
 * window code around it is shared. SetClipValues walks outwards from the panel through those that
 * clip softly, and writes one matrix and one offset for each of the four slots the shader loops
 * over.
 */
#include "widgets/core/widget_shaders.h"

#include "engine/assets/asset_library.h"
#include "engine/render/assets/material.h"
#include "engine/scene/node.h"
#include "widgets/core/panel.h"

namespace tarnwick {

namespace {

// Each of the four windows maps a vertex to -1..1 across itself: "_ClipAxes" is the matrix of that,
// and "_ClipPlace" its offset and then how steeply the window fades in from its edges.
constexpr char shaderText[] = R"(
#shader {name}
#queue Transparent
#pass
#blend Alpha
#depth Off
#cull Off
#vertex
uniform vec4 _ClipAxes[4];
uniform vec4 _ClipPlace[4];
varying vec2 inWindow[4];
void main() {{
    PlaceVertex(aPosition);
    for (int i = 0; i < 4; ++i) inWindow[i] = mat2(_ClipAxes[i]) * aPosition.xy + _ClipPlace[i].xy;
}}
#fragment
uniform vec4 _ClipPlace[4];
varying vec2 inWindow[4];
void main() {{
    {paint}
    vec2 fade = vec2(1.0);
    for (int i = 0; i < 4; ++i) fade = min(fade, (1.0 - abs(inWindow[i])) * _ClipPlace[i].zw);
    fragColor.a *= max(min(fade.x, fade.y), 0.0);
}}
)";

constexpr char picturePaint[] = R"(
    vec4 texel = texture(_MainTex, uv);
    vec3 grey = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = vec4(color.rgb == vec3(0.0) ? grey : texel.rgb * color.rgb, texel.a * color.a);
)";

constexpr char textPaint[] = R"(
    float ink = texture(_MainTex, uv / vec2(textureSize(_MainTex, 0))).a;
    fragColor = vec4(color.rgb, color.a * ink);
)";

constexpr std::pair<const char*, const char*> windowUniforms[] = {
    {"_ClipAxes[0]", "_ClipPlace[0]"},
    {"_ClipAxes[1]", "_ClipPlace[1]"},
    {"_ClipAxes[2]", "_ClipPlace[2]"},
    {"_ClipAxes[3]", "_ClipPlace[3]"},
};

constexpr float shortestLength = 0.001f;
constexpr std::string_view pictureMaterial = "Materials/WidgetPicture";
constexpr std::string_view textMaterial = "Materials/WidgetText";

// Only shaderText is a format string, hence its doubled braces. The paint goes in as an argument,
// unchanged, so braces in it would be written singly.
Ref<Asset> MakeMaterial(const char* name, const char* paint) {
    return Asset::Create<Material>(Asset::Create<Shader>(
        fmt::format(shaderText, fmt::arg("name", name), fmt::arg("paint", paint))));
}

const ProvidedAsset picture(pictureMaterial,
                            [] { return MakeMaterial("Widgets/Picture", picturePaint); });
const ProvidedAsset text(textMaterial, [] { return MakeMaterial("Widgets/Text", textPaint); });

// The given panel counts too, so to get the next window a caller has to pass the outer panel of
// the last one.
const Panel* ClippingFrom(const Panel* panel) {
    while (panel && panel->clipping != Clipping::Soft) panel = panel->OuterPanel().Get();
    return panel;
}

} // namespace

Paint PicturePaint(const Ref<Texture>& texture) {
    if (!texture) return {};
    return {AssetLibrary::Instance().LoadBuiltin<Material>(pictureMaterial), texture};
}

Paint TextPaint(const Ref<Texture>& glyphs) {
    return {AssetLibrary::Instance().LoadBuiltin<Material>(textMaterial), glyphs, true};
}

void SetClipValues(ShaderValues& values, const Panel& panel) {
    const Panel* clipper = ClippingFrom(&panel);
    for (const auto& [axesName, placeName] : windowUniforms) {
        Vector4 axes;
        // What a slot without a window gets. With axes of zero it puts each vertex at 0, where the
        // fade is (1 - 0) * 1 = 1 and takes nothing away.
        Vector4 place(0, 0, 1, 1);
        if (clipper) {
            const Matrix4 toClipper =
                clipper->GetNode().WorldToLocal() * panel.GetNode().LocalToWorld();
            const Rect window = clipper->Window();
            const Vector2 half = max(window.Size() * 0.5f, shortestLength);
            // For a window of 200 by 100 about the origin, with a softness of 20 and both panels
            // in the same space, half is (100, 50) and the steepness (5, 2.5). A vertex at x = 90
            // maps to 0.9 and fades to (1 - 0.9) * 5 = 0.5, halfway through the soft edge. The
            // shortest length keeps an empty window or a softness of zero from dividing by zero.
            axes = {Vector2(toClipper[0]) / half, Vector2(toClipper[1]) / half};
            place = {(Vector2(toClipper[3]) - window.Center()) / half,
                     half / max(clipper->clipSoftness, shortestLength)};
            clipper = ClippingFrom(clipper->OuterPanel().Get());
        }
        values.SetVector(axesName, axes);
        values.SetVector(placeName, place);
    }
}

} // namespace tarnwick
