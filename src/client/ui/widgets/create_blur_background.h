#pragma once

#include <memory>

#include "engine/render/image_effect.h"

namespace tarnwick {

class LuaView;

/// On the interface camera: takes a blurred picture of the next frame, at half size, for a view. It
/// is enabled only while a view waits for one.
class CreateBlurBackground final : public ImageEffect {
public:
    /// A view that is still waiting gets no picture.
    void StartCreateBackground(LuaView& view);

private:
    void OnRenderImage(Texture& source, const Ref<RenderTarget>& destination) override;

    std::weak_ptr<LuaView> backgroundOwner;
};

} // namespace tarnwick
