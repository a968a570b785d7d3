#pragma once

#include "engine/render/assets/texture.h"

namespace tarnwick {

/// A texture that cameras and blits draw into. Wherever one is asked for, an empty handle stands
/// for the screen.
class RenderTarget final : public Texture {
public:
    /// `depthBits` is 0 for no depth buffer, else rounded up to 16 or 24.
    RenderTarget(int width, int height, int depthBits = 24, TextureOptions options = {});

    /// A target from a pool, bilinear and with whatever was last drawn into it. The pool destroys
    /// those that nobody has taken for some frames.
    static Ref<RenderTarget> TakeTemporary(int width, int height, int depthBits = 0);
    void ReleaseTemporary();

private:
    friend class Gpu;

    void OnAllocated() override;

    int depthBits;
    GpuObject framebuffer;
    GpuObject depthBuffer;
};

} // namespace tarnwick
