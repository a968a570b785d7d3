#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Material;
class Texture;
class TextureWidget;

/// Shows a cropped or scaled part of a texture in the texture widget beside it, through a material
/// with a "_Rect" property.
class TextureReduce final : public Component {
public:
    void SetTexture(const std::string& shaderName, const std::string& packName,
                    const std::string& texName, const Ref<Texture>& texture, float newScale);
    void SetRect(int width, int height, float startX, float startY, float rectWidth,
                 float rectHeight);
    void SetSquare(int width, int height, float centerX, float centerY, float radius);
    void SetCircle(int width, int height, float centerX, float centerY, float radius);
    void Clear();

    void Declare(Fields& fields) override;

    std::string packageName;
    std::string textureName;
    float textureScale = 0;
    Ref<TextureWidget> uiTexture;
    Ref<Material> material;
    float scale = 0;

private:
    void OnCreate() override;
};

} // namespace tarnwick
