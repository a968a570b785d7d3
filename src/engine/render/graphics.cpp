/*
 * Draws a texture over a whole target outside the cameras, and passes requests for pixels,
 * screenshots and counts to the objects that hold them.
 */
#include "engine/render/graphics.h"

#include "base/error.h"
#include "engine/assets/asset_library.h"
#include "engine/device/screen.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/render_pipeline.h"

namespace tarnwick {

void Graphics::Blit(Texture& source, const Ref<RenderTarget>& destination,
                    const Ref<Material>& material, int pass) {
    const Material& used =
        *(material ? material : AssetLibrary::Instance().LoadBuiltin<Material>("Materials/Copy"));
    // Checked before anything is drawn, as `DrawQuads` takes the pass number as it is.
    if (pass < allPasses || pass >= used.GetShader()->PassCount()) {
        throw Error("the shader \"{}\" has no pass {}", used.GetShader()->Name(), pass);
    }

    Gpu& gpu = Gpu::Instance();
    // Quads uploaded earlier are replaced here, so they must have been drawn by now.
    Vertex* corner = gpu.BeginQuads(1);
    // A coordinate of 0 becomes -1 and 1 stays 1, the edges of clip space.
    for (const Vector2& uv : quadCorners) *corner++ = {{uv * 2.0f - 1.0f, 0}, uv};
    gpu.EndQuads();

    gpu.SetView(gpu.TargetOrScreen(destination));
    gpu.DrawQuads({.material = used, .texture = &source, .ignoresDepth = true}, 0, 1, pass);
}

Image Graphics::ReadPixels(const Ref<RenderTarget>& target, int x, int y, int width, int height) {
    return Gpu::Instance().TargetOrScreen(target).ReadPixels(x, y, width, height);
}

Image Graphics::ReadScreen() {
    return ReadPixels(nullptr, 0, 0, Screen::Width(), Screen::Height());
}

void Graphics::SaveScreenshot(std::filesystem::path path) {
    RenderPipeline::Instance().screenshots.push_back(std::move(path));
}

FrameStatistics Graphics::Statistics() {
    // Asking must not create the `Gpu`, so without one the counts are zero.
    return Gpu::Existing() ? Gpu::Existing()->statistics : FrameStatistics{};
}

int Graphics::GpuObjectCount() {
    return GpuObject::LivingCount();
}

} // namespace tarnwick
