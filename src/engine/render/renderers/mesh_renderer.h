#pragma once

#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/renderer.h"

namespace tarnwick {

/// Gives its object a shape, for a `MeshRenderer` to draw.
class MeshFilter final : public Component {
public:
    void Declare(Fields& fields) override;

    Ref<Mesh> mesh;
};

/// Draws the mesh of its object's `MeshFilter`, each sub-mesh with the material of the same slot.
/// Further materials draw the last sub-mesh again.
class MeshRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    void Declare(Fields& fields) override;

    int lightmapIndex = -1; ///< Into `Lightmaps`; none when below 0.

protected:
    void Draw(DrawList& list) override;

private:
    Mesh* FindMesh() const;
    void TakeLightmap();

    mutable Ref<MeshFilter> filter;
};

} // namespace tarnwick
