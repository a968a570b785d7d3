/*
 * Draws each frame in two phases of the frame loop. In the render phase the running cameras draw
 * in depth order, each followed by the image effects on its own object; in the present phase
 * screenshots are written and the picture is shown. Drawables and effects take part through seats
 * in the rosters kept here.
 */
#include "engine/render/render_pipeline.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/image_effect.h"
#include "engine/scene/node.h"

namespace tarnwick {

void Drawable::StartDrawing() {
    if (!seat.IsTaken()) RenderPipeline::Instance().drawables.Join(*this, seat);
}

void ImageEffect::OnEnable() {
    RenderPipeline::Instance().effects.Join(*this, seat);
}

void ImageEffect::OnDisable() {
    seat.Leave();
}

RenderPipeline::RenderPipeline()
    : rendering(FrameLoop::Instance().On(FramePhase::Render, [this] { RenderFrame(); })),
      presenting(FrameLoop::Instance().On(FramePhase::Present, [this] { Present(); })) {}

std::span<Camera* const> RenderPipeline::SortedCameras() {
    sorted.clear();
    cameras.ForEach([&](Camera& camera) {
        // `upper_bound` puts a camera after those of equal depth: depths 0, 1, 0 in order of
        // joining become first 0, second 0, 1.
        sorted.insert(std::ranges::upper_bound(sorted, camera.depth, {}, &Camera::depth), &camera);
    });
    return sorted;
}

void RenderPipeline::RenderFrame() {
    if (Gpu* gpu = Gpu::Existing()) gpu->statistics = {};
    SortedCameras();
    due = sorted;
    EraseLastPicture();
    for (Camera* camera : due) {
        // An effect of an earlier camera may have stopped this one since the list was made.
        if (camera->IsRunning()) Guarded([&] { Render(*camera); });
    }
}

void RenderPipeline::EraseLastPicture() {
    // The flag turns false only when a camera draws to the screen, so a screen that nobody draws
    // to any more is blackened once and then left alone.
    if (std::exchange(isScreenBlank, true)) return;
    const auto first = std::ranges::find_if(due, [](Camera* camera) { return !camera->target; });
    // `due` is in drawing order, so this is the first camera to reach the screen. If it fills the
    // screen with its colour, clearing here would be wasted.
    if (first != due.end() && (*first)->clear == Camera::Clear::Color) return;

    Gpu& gpu = Gpu::Instance();
    gpu.SetView(gpu.TargetOrScreen(nullptr));
    gpu.Clear(Color::black);
}

void RenderPipeline::Render(Camera& camera) {
    const Matrix4 viewProjection = camera.Projection() * camera.WorldToView();
    list.Begin(camera, viewProjection);
    drawables.ForEach([&](Drawable& drawable) { Guarded([&] { drawable.Submit(list); }); });

    Gpu& gpu = Gpu::Instance();
    gpu.SetView(gpu.TargetOrScreen(camera.target), viewProjection, camera.GetNode().Position());
    if (camera.clear == Camera::Clear::Color) gpu.Clear(camera.backgroundColor);
    if (camera.clear == Camera::Clear::Depth) gpu.Clear(std::nullopt);
    if (!camera.target) isScreenBlank = false;
    list.Draw();
    ApplyEffects(camera);
}

void RenderPipeline::ApplyEffects(Camera& camera) {
    const Ref<RenderTarget> destination = camera.target;
    effects.ForEach([&](ImageEffect& effect) {
        if (&effect.Owner() != &camera.Owner()) return;
        RenderTarget& picture = Gpu::Instance().TargetOrScreen(destination);
        const Ref<RenderTarget> source =
            RenderTarget::TakeTemporary(picture.Width(), picture.Height());
        // Copied anew for each effect, so a second effect works on the result of the first.
        Graphics::Blit(picture, source);
        // Guarded, so that the temporary target is given back even when the effect throws.
        Guarded([&] { effect.OnRenderImage(*source, destination); });
        if (source) source->ReleaseTemporary();
    });
}

void RenderPipeline::Present() {
    // The list is emptied before writing, so a path that fails is not tried again in the next
    // frame.
    for (const std::filesystem::path& path : std::exchange(screenshots, {})) {
        Guarded([&] { WriteWholeFile(path, Graphics::ReadScreen().EncodePng()); });
    }
    if (Gpu::Existing() || !Application::Instance().isHeadless) Gpu::Instance().Present();
}

} // namespace tarnwick
