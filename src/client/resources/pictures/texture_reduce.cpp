#include "client/resources/pictures/texture_reduce.h"

#include "engine/render/assets/material.h"
#include "engine/scene/scene_object.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

namespace {

const Registration<TextureReduce> registration;

} // namespace

void TextureReduce::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("material", material);
    fields("scale", scale);
}

void TextureReduce::OnCreate() {
    uiTexture = Owner().GetComponent<TextureWidget>();
}

void TextureReduce::SetTexture(const std::string& /*shaderName*/, const std::string& packName,
                               const std::string& texName, const Ref<Texture>& texture,
                               float newScale) {
    packageName = packName;
    textureName = texName;
    textureScale = scale = newScale;
    if (uiTexture) uiTexture->SetMainTexture(texture);
}

void TextureReduce::SetRect(int width, int height, float startX, float startY, float rectWidth,
                            float rectHeight) {
    if (uiTexture) uiTexture->SetSize(Vector2(width, height));
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (material) {
        material->SetVector(
            "_Rect", {startX / w, startY / h, (startX + rectWidth) / w, (startY + rectHeight) / h});
    }
    GetNode().SetLocalScale(Vector3(scale));
}

void TextureReduce::SetSquare(int width, int height, float /*centerX*/, float /*centerY*/,
                              float /*radius*/) {
    if (uiTexture) uiTexture->SetSize(Vector2(width, height));
    GetNode().SetLocalScale({0.4f, 0.38f, 1});
    GetNode().SetLocalPosition({1, 1, 1});
}

void TextureReduce::SetCircle(int width, int height, float /*centerX*/, float /*centerY*/,
                              float radius) {
    if (uiTexture) uiTexture->SetSize(Vector2(width, height));
    scale = scale / (radius / static_cast<float>(width));
    GetNode().SetLocalScale({1, 1, 1});
    GetNode().SetLocalPosition({0, 0, 0});
}

void TextureReduce::Clear() {
    packageName.clear();
    textureName.clear();
    textureScale = 0;
}

} // namespace tarnwick
