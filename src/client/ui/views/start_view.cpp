#include "client/ui/manager/view.h"
#include "widgets/sprites/texture_widget.h"

namespace tarnwick {

namespace {

/// The first thing on the screen, while the package's configuration is read.
class StartView final : public View {
    void Adaptive() override { SetBackgroundUITextureFit(Require<TextureWidget>("Center/Bg")); }
};

const UIAttribute<StartView> attribute(UILayer::Default);

} // namespace

} // namespace tarnwick
