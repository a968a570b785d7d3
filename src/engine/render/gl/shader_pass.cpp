/*
 * Builds a GL program from two shader texts and finds out what it wants set. `AttachStage` puts
 * the engine's declarations before each text, `Link` joins the stages, and the constructor then
 * sorts the active uniforms through `AddUniform` into engine locations, numbers and samplers, from
 * which a draw fills them. `PassState::Apply` stands apart and sets blending, depth and culling
 * before a draw.
 */
#include "engine/render/gl/shader_pass.h"

#include <GLES3/gl3.h>

#include "base/error.h"
#include "base/scope_exit.h"
#include "base/text.h"

namespace tarnwick {

namespace {

// `AttachStage` defines `varying` as `out` or `in`, so one list serves both stages. The leading
// line break matters: it ends that `#define`.
constexpr const char* sharedPrelude = R"(
precision highp float;
uniform mat4 _Model;
uniform mat3 _NormalMatrix;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec2 _ScreenSize;
uniform float _Time;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
varying vec2 uv;
varying vec2 lightmapUv;
varying vec4 color;
varying vec3 normal;
varying vec3 worldPosition;
)";

// The locations are those of `Attribute`.
constexpr const char* vertexPrelude = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aLightmapUv;
layout(location = 4) in vec4 aColor;
void PlaceVertex(vec3 position) {
    vec4 world = _Model * vec4(position, 1.0);
    gl_Position = _ViewProjection * world;
    worldPosition = world.xyz;
    normal = _NormalMatrix * aNormal;
    uv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    lightmapUv = aLightmapUv;
    color = aColor;
}
)";

constexpr const char* fragmentPrelude = "out vec4 fragColor;\n";

constexpr std::pair<std::string_view, int ShaderPass::*> engineUniforms[] = {
    {"_Model", &ShaderPass::model},
    {"_NormalMatrix", &ShaderPass::normalMatrix},
    {"_ViewProjection", &ShaderPass::viewProjection},
    {"_CameraPosition", &ShaderPass::cameraPosition},
    {"_ScreenSize", &ShaderPass::screenSize},
    {"_Time", &ShaderPass::time},
};

// The place gives the size: `GL_FLOAT_VEC3` is at 2, so it has 3 floats. In another order,
// `SetNumber` would call the wrong setter.
constexpr GLenum numberTypes[] = {GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4};

/// The factors of source and destination colour, in the order of `PassState::Blend`.
constexpr std::pair<GLenum, GLenum> blendFactors[] = {
    {GL_ONE, GL_ZERO},
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_ONE},
    {GL_DST_COLOR, GL_ZERO},
};

/// The first complaint in a driver's log. Most begin theirs with "0:LINE".
std::string FirstProblem(std::string_view log) {
    const std::vector<std::string_view> lines = SplitLines(log);
    if (lines.empty()) return "the driver refuses the shader";
    const auto error = std::ranges::find_if(
        lines, [](std::string_view line) { return line.find("error") != line.npos; });
    const std::string_view line = error != lines.end() ? *error : lines.front();
    return line.starts_with("0:") ? fmt::format("line {}", line.substr(2)) : std::string(line);
}

void AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const bool isVertex = stage == GL_VERTEX_SHADER;
    const char* parts[] = {
        "#version 300 es\n", isVertex ? "#define varying out" : "#define varying in",
        sharedPrelude,       isVertex ? vertexPrelude : fragmentPrelude,
        "#line 1\n",         text.c_str()};
    const GLuint shader = glCreateShader(stage);
    // An attached shader lives on until its program lets go of it, so it can be released here
    // whether or not it compiles.
    const ScopeExit release = [&] { glDeleteShader(shader); };
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return glAttachShader(program, shader);
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw Error(FirstProblem(log));
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char log[2048] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw Error(FirstProblem(log));
}

Vector4 FallbackOf(std::string_view name) {
    if (name == "_Color") return Vector4(1);
    // A scale of 1 and an offset of 0 leave texture coordinates as they are.
    return name.ends_with("_ST") ? Vector4(1, 1, 0, 0) : Vector4();
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

} // namespace

void PassState::Apply() const {
    // Alpha builds up as coverage, so that a target can itself be drawn over something later.
    const auto [source, destination] = blendFactors[static_cast<int>(blend)];
    // GL state outlasts a pass, so what this pass does without must be switched off as well.
    Switch(GL_BLEND, blend != Blend::Off);
    // Half coverage over half coverage gives an alpha of 0.5 + 0.5 * (1 - 0.5) = 0.75, in any mode
    // but `Off`.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthMask(depth == Depth::On);

    Switch(GL_CULL_FACE, cull != Cull::Off);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

ShaderPass::ShaderPass(PassState state, const std::string& vertexText,
                       const std::string& fragmentText)
    : state(state) {
    AttachStage(program.Id(), GL_VERTEX_SHADER, vertexText);
    AttachStage(program.Id(), GL_FRAGMENT_SHADER, fragmentText);
    Link(program.Id());
    // `AddUniform` sets the sampler units, and such calls go to the program in use.
    glUseProgram(program.Id());

    GLint count = 0;
    glGetProgramiv(program.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        char text[256] = "";
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Id(), i, sizeof text, nullptr, &elements, &type, text);
        const std::string name = text;
        AddUniform(name, type);
        // GL lists an array once, as `name[0]` with its length. A length of 3 adds `name[1]` and
        // `name[2]`, so that each element is looked up as a value of its own.
        for (int element = 1; element < elements; ++element) {
            AddUniform(fmt::format("{}[{}]", name.substr(0, name.rfind('[')), element), type);
        }
    }
}

void ShaderPass::AddUniform(const std::string& name, unsigned type) {
    // Set together with its sampler, which asks for this location itself.
    if (name.ends_with("_TexelSize")) return;
    const int location = glGetUniformLocation(program.Id(), name.c_str());
    for (const auto& [engineName, member] : engineUniforms) {
        if (name != engineName) continue;
        this->*member = location;
        return;
    }

    if (type == GL_SAMPLER_2D) {
        // The unit is the sampler's place in the list and is set just once, as `Gpu::Use` binds
        // textures in the same order.
        glUniform1i(location, samplers.size());
        samplers.push_back(
            {name, glGetUniformLocation(program.Id(), (name + "_TexelSize").c_str())});
    } else if (const auto* at = std::ranges::find(numberTypes, type); at != std::end(numberTypes)) {
        numbers.push_back(
            {name, location, static_cast<int>(at - numberTypes) + 1, FallbackOf(name)});
    } else {
        // Integers and matrices end up here, but for the engine's own matrices, which have
        // returned above.
        throw Error("the uniform {} is not a float, a vector or a sampler2D", name);
    }
}

} // namespace tarnwick
