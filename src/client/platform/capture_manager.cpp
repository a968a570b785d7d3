/*
 * Saves the screen to a file, or reads a rectangle into a new texture and hands that to a
 * callback. The second way is a routine that the component starts, so Capture returns before the
 * picture exists.
 */
#include "client/platform/capture_manager.h"

#include "client/core/newest.h"
#include "engine/loop/routine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<CaptureManager> registration;

// The parameters are taken by value because the routine outlives the call that starts it, and a
// reference could dangle once it resumes.
Routine CaptureAtEndOfFrame(Ref<Camera> camera, Rect rect, CaptureManager::CaptureCallBack callBack,
                            int depth) {
    co_await EndOfFrame();
    const int width = TruncateToInt(rect.width);
    const int height = TruncateToInt(rect.height);

    Ref<RenderTarget> target;
    if (camera) {
        camera->target = target = Asset::Create<RenderTarget>(width, height, depth);
        camera->Render();
        // The camera is left without a target, so it should not come with one of its own.
        camera->target = nullptr;
    }
    const Image pixels =
        Graphics::ReadPixels(target, TruncateToInt(rect.x), TruncateToInt(rect.y), width, height);
    // The pixels are already copied into `pixels`, so the target can go now.
    if (target) target->DestroyNow();

    const Ref<Texture> texture =
        Asset::Create<Texture>(pixels, TextureOptions{.format = TextureFormat::Rgb8});
    if (callBack) callBack(texture);
}

} // namespace

Ref<CaptureManager> CaptureManager::Instance() {
    return Newest<CaptureManager>();
}

void CaptureManager::OnCreate() {
    Newest<CaptureManager>() = *this;
}

void CaptureManager::Capture(const std::string& path) {
    Graphics::SaveScreenshot(path);
}

void CaptureManager::Capture(const Ref<Camera>& camera, Rect rect, CaptureCallBack callBack,
                             int depth) {
    StartRoutine(CaptureAtEndOfFrame(camera, rect, std::move(callBack), depth));
}

} // namespace tarnwick
