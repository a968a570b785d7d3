/*
 * Answers lookups of a material's values by name. Vectors and tilings are read through `Find`,
 * which takes the material's own entry first and the shader's default second, while the setters
 * write only to the material's own `values`. A texture's scale and offset share one vector, stored
 * under the texture's name plus "_ST", so setting either half first reads the other.
 */
#include "engine/render/assets/material.h"

#include <fmt/format.h>

#include "base/error.h"
#include "engine/assets/asset_library.h"

namespace tarnwick {

namespace {

const Registration<Material> registration;

/// Textures scroll every frame, so the name of their scale and offset is made without allocating.
class TilingName {
public:
    explicit TilingName(std::string_view textureName) {
        fmt::format_to(std::back_inserter(text), "{}_ST", textureName);
    }

    // The view points into `text`, so it lasts no longer than this object. A temporary passed
    // straight to a call lives until that full expression ends.
    operator std::string_view() const { return {text.data(), text.size()}; }

private:
    fmt::memory_buffer text;
};

} // namespace

Ref<Material> Material::FromShader(std::string_view shaderName) {
    const Ref<Shader> shader = Shader::Find(shaderName);
    if (!shader) throw Error("there is no shader \"{}\"", shaderName);
    const Ref<Material> material = Create<Material>(shader);
    material->SetName(shader->Name());
    return material;
}

Ref<Material> Material::DefaultForSprites() {
    return AssetLibrary::Instance().LoadBuiltin<Material>("Materials/Sprite");
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = Create<Material>(shader);
    copy->SetName(Name());
    // Takes the raw field, not `RenderQueue()`: a -1 stays -1, so the copy goes on following its
    // shader's queue.
    copy->renderQueue = renderQueue;
    copy->values = values;
    return copy;
}

int Material::RenderQueue() const {
    if (renderQueue >= 0) return renderQueue;
    return shader ? shader->RenderQueue() : Queues::geometry;
}

Vector4 Material::GetVector(std::string_view name) const {
    const ShaderValues::Entry* entry = Find(name);
    return entry ? entry->vector : Vector4();
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    // Looks at the material's own values only, so a texture that just the shader's defaults hold
    // gives an empty handle here, though `HasProperty` is true for it.
    const ShaderValues::Entry* entry = values.Find(name);
    return entry ? entry->texture : nullptr;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    return Tiling(name);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Vector4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

void Material::SetTexture(std::string_view name, Ref<Texture> value) {
    values.SetTexture(name, std::move(value));
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    // The offset read back may come from the shader's default, and is from now on stored as the
    // material's own. Scale (2, 3) with no entry anywhere stores (2, 3, 0, 0).
    values.SetVector(TilingName(name), {scale, GetTextureOffset(name)});
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    values.SetVector(TilingName(name), {GetTextureScale(name), offset});
}

void Material::Declare(Fields& fields) {
    fields("shader", shader);
    fields("queue", renderQueue);
    fields("properties", values);
}

void Material::OnLoaded() {
    // The constructor accepts an empty shader, but loaded content must name one.
    if (!shader) throw Error("a material needs a shader");
}

const ShaderValues::Entry* Material::Find(std::string_view name) const {
    const ShaderValues::Entry* own = values.Find(name);
    return own || !shader ? own : shader->Defaults().Find(name);
}

Vector4 Material::Tiling(std::string_view textureName) const {
    const ShaderValues::Entry* entry = Find(TilingName(textureName));
    // Scale 1 and offset 0, which leave the uvs as they are.
    return entry ? entry->vector : Vector4(1, 1, 0, 0);
}

} // namespace tarnwick
