#pragma once

#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawable.h"

struct ImDrawData;

namespace tarnwick {

class Camera;

/// Holds Dear ImGui's context and fonts, and draws its lists through a camera of its own, which
/// draws last and sees nothing else.
class OverlayPainter final : private Drawable {
public:
    OverlayPainter();
    ~OverlayPainter();

    void Show(const ImDrawData& data);
    void Hide();

private:
    struct Piece {
        Ref<Mesh> mesh;
        int subMesh = 0;
        ShaderValues clip;
    };

    void Submit(DrawList& list) override;

    Ref<Camera> camera;
    Ref<Material> material;
    std::vector<Ref<Mesh>> meshes;
    std::vector<Piece> pieces;
};

} // namespace tarnwick
