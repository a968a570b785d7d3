#pragma once

#include <filesystem>

#include "base/signal.h"
#include "base/single.h"
#include "engine/render/draw_list.h"

namespace tarnwick {

class Drawable;
class ImageEffect;

/// Has the cameras draw, once a frame. Until there is one, a headless run never starts the driver.
class RenderPipeline : public Single<RenderPipeline> {
public:
    RenderPipeline();

    /// Lowest depth first, and in order of starting where depths are equal.
    std::span<Camera* const> SortedCameras();

    void Render(Camera& camera);

    Roster<Camera> cameras;
    Roster<Drawable> drawables;
    Roster<ImageEffect> effects;
    std::vector<std::filesystem::path> screenshots; ///< To be written when this frame ends.

private:
    void RenderFrame();
    void EraseLastPicture();
    void ApplyEffects(Camera& camera);
    void Present();

    DrawList list;
    std::vector<Camera*> sorted;
    std::vector<Camera*> due; ///< An image effect may start and stop cameras, or ask for the list.
    bool isScreenBlank = true;
    Subscription rendering;
    Subscription presenting;
};

} // namespace tarnwick
