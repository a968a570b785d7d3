/*
 * Turns one rendered frame into a blurred picture for a view. A request stores the view and
 * enables the component; the next OnRenderImage disables it again, passes the frame on, blurs it
 * and hands over the result. The view is held weakly, so one that has gone in the meantime gets
 * nothing.
 */
#include "client/ui/widgets/create_blur_background.h"

#include "base/image.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/single.h"
#include "client/ui/manager/lua_view.h"
#include "engine/device/screen.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/render_target.h"
#include "engine/render/graphics.h"

namespace tarnwick {

namespace {

const Registration<CreateBlurBackground> registration;

enum BlurPass { DownSample, Vertical, Horizontal };

constexpr float blurSpread = 0.68f;
constexpr int blurRounds = 2;

struct BlurMaterial : Single<BlurMaterial> {
    Ref<Material> material = Material::FromShader("Hidden/FastBlur");
};

Ref<Texture> Blur(Texture& source) {
    const Ref<Material>& material = BlurMaterial::Instance().material;
    const int width = std::max(Screen::Width() / 2, 1);
    const int height = std::max(Screen::Height() / 2, 1);
    const Ref<RenderTarget> result = RenderTarget::TakeTemporary(width, height);
    const Ref<RenderTarget> between = RenderTarget::TakeTemporary(width, height);
    // Both targets go back at the end of the scope, after ReadPixels has fetched the result, and
    // also if a pass throws.
    const ScopeExit release = [&] {
        result->ReleaseTemporary();
        between->ReleaseTemporary();
    };
    const auto setSpread = [&](float spread) {
        material->SetVector("_Parameter", {spread, -spread, 0, 0});
    };

    setSpread(blurSpread);
    Graphics::Blit(source, result, material, DownSample);
    for (int round = 0; round < blurRounds; ++round) {
        // The spread is 0.68 in the first round and 1.68 in the second; each round ends in
        // `result`.
        setSpread(blurSpread + round);
        Graphics::Blit(*result, between, material, Vertical);
        Graphics::Blit(*between, result, material, Horizontal);
    }
    return Asset::Create<Texture>(result->ReadPixels(),
                                  TextureOptions{.format = TextureFormat::Rgb8});
}

} // namespace

void CreateBlurBackground::StartCreateBackground(LuaView& view) {
    const std::shared_ptr<LuaView> displaced = backgroundOwner.lock();
    backgroundOwner = std::static_pointer_cast<LuaView>(view.shared_from_this());
    SetEnabled(true);
    // The view whose request is replaced gets a null picture, so that it does not wait for one.
    // The same view asking twice is not told.
    if (displaced && displaced.get() != &view) displaced->OnBlurCaptured(nullptr);
}

void CreateBlurBackground::OnRenderImage(Texture& source, const Ref<RenderTarget>& destination) {
    SetEnabled(false);
    Graphics::Blit(source, destination);
    // The owner is emptied before the view is told, so a new request made from OnBlurCaptured is
    // kept.
    const std::shared_ptr<LuaView> view = std::exchange(backgroundOwner, {}).lock();
    if (!view) return;

    // The view must come back even when no picture can be made.
    Ref<Texture> picture;
    Guarded([&] { picture = Blur(source); });
    view->OnBlurCaptured(picture);
}

} // namespace tarnwick
