#pragma once

#include "engine/render/assets/shader.h"

namespace tarnwick {

/// A shader and values for it. A number that has not been set reads as the shader's default, or 0.
class Material final : public Asset {
public:
    static constexpr std::string_view mainTexture = "_MainTex";
    static constexpr std::string_view mainColor = "_Color";

    /// Without a shader nothing is drawn.
    explicit Material(Ref<Shader> shader = nullptr) : shader(std::move(shader)) {}

    /// A new material of the shader that `Shader::Find` gives. Throws when there is none.
    static Ref<Material> FromShader(std::string_view shaderName);

    /// The shared material of sprites and lines that are given no other.
    static Ref<Material> DefaultForSprites();

    Ref<Material> Copy() const;

    const Ref<Shader>& GetShader() const { return shader; }
    void SetShader(Ref<Shader> value) { shader = std::move(value); }

    /// The shader's, while its own is below 0.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue = queue; }

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const { return Color::FromVector(GetVector(name)); }
    Vector4 GetVector(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { values.SetFloat(name, value); }
    void SetColor(std::string_view name, Color value) { values.SetColor(name, value); }
    void SetVector(std::string_view name, Vector4 value) { values.SetVector(name, value); }
    void SetTexture(std::string_view name, Ref<Texture> value);
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    Ref<Texture> MainTexture() const { return GetTexture(mainTexture); }
    void SetMainTexture(Ref<Texture> value) { SetTexture(mainTexture, std::move(value)); }
    Color MainColor() const { return GetColor(mainColor); }
    void SetMainColor(Color value) { SetColor(mainColor, value); }

    const ShaderValues& Values() const { return values; }

    void Declare(Fields& fields) override;
    void OnLoaded() override;

private:
    const ShaderValues::Entry* Find(std::string_view name) const;
    Vector4 Tiling(std::string_view textureName) const;

    Ref<Shader> shader;
    int renderQueue = -1;
    ShaderValues values;
};

} // namespace tarnwick
