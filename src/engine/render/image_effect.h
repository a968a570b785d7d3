#pragma once

#include "engine/render/assets/render_target.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// While it runs, it reworks the picture of the camera on its object, after that camera has drawn.
class ImageEffect : public Component {
protected:
    /// `source` is a copy of all that has been drawn to the camera's target so far, and is good for
    /// this call only. `destination` is that target, ready for `Graphics::Blit`.
    virtual void OnRenderImage(Texture& source, const Ref<RenderTarget>& destination) = 0;

private:
    friend class RenderPipeline;

    void OnEnable() final;
    void OnDisable() final;

    Roster<ImageEffect>::Seat seat;
};

} // namespace tarnwick
