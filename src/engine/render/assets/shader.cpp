/*
 * Turns shader text into passes and default values, and finds shaders by the name they declare.
 * Each constructed shader joins a shared roster, which `Find` searches before it tries the
 * built-in assets.
 */
#include "engine/render/assets/shader.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/importer.h"
#include "engine/render/assets/shader_text.h"

namespace tarnwick {

namespace {

struct LoadedShaders : Single<LoadedShaders> {
    Roster<Shader> shaders;
    ShaderValues globals;
};

const Registration<Shader> registration;

const Importer importer({".glsl"}, [](AssetFile& file) -> Ref<Object> {
    return Asset::Create<Shader>(file.bytes);
});

} // namespace

Shader::Shader(std::string_view text) {
    ShaderText parsed = ShaderText::Parse(text);
    declaredName = std::move(parsed.name);
    renderQueue = parsed.renderQueue;
    defaults = std::move(parsed.defaults);
    for (const auto& [state, vertex, fragment] : parsed.passes) {
        passes.emplace_back(state, vertex, fragment);
    }
    // Comes last, so a text that fails to parse never enters the roster.
    LoadedShaders::Instance().shaders.Join(*this, seat);
}

// Defined here because the header only forward-declares `ShaderPass`, and destroying the vector
// needs the complete type.
Shader::~Shader() = default;

Ref<Shader> Shader::Find(std::string_view name) {
    Ref<Shader> newest;
    LoadedShaders::Instance().shaders.ForEach([&](Shader& shader) {
        // Keeps overwriting, so the last match visited wins.
        if (!shader.IsDestroyed() && shader.declaredName == name) newest = shader;
    });
    if (newest) return newest;
    // "Unlit/Color" becomes "Shaders/Unlit/Color".
    return AssetLibrary::Instance().LoadBuiltin<Shader>(fmt::format("Shaders/{}", name));
}

ShaderValues& Shader::Globals() {
    return LoadedShaders::Instance().globals;
}

int Shader::PassCount() const {
    return static_cast<int>(passes.size());
}

void ReadField(const JsonValue& json, Ref<Shader>& shader, ReadContext& context) {
    shader = Shader::Find(json.AsString());
    // The name goes first; only when no shader has it is the value resolved as an asset.
    if (!shader) shader = context.Resolve(json, WantedType::Of<Shader>()).As<Shader>();
}

} // namespace tarnwick
