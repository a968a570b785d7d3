#include "client/ui/widgets/font_tracker.h"

#include "client/core/global.h"
#include "client/core/newest.h"
#include "client/core/utils/log.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"

namespace tarnwick {

namespace {

const Registration<DynamicFontTextureRebuildTracker> registration;

constexpr int defaultWarmUpSize = 512;
constexpr int customWarmUpSize = 1024;

void WarmUp(Font& font, int pixelSize) {
    font.RequestCharacters("A", pixelSize);
    font.RebuildTexts();
}

} // namespace

Ref<DynamicFontTextureRebuildTracker> DynamicFontTextureRebuildTracker::Instance() {
    return Newest<DynamicFontTextureRebuildTracker>();
}

void DynamicFontTextureRebuildTracker::InitCustomFont(Font& font) {
    WarmUp(font, customWarmUpSize);
}

void DynamicFontTextureRebuildTracker::OnCreate() {
    Newest<DynamicFontTextureRebuildTracker>() = *this;
}

void DynamicFontTextureRebuildTracker::OnStart() {
    rebuildWatch = FontEvents::Instance().textureRebuilt.Connect(
        [this](Font& font) { OnTextureRebuilt(font); });
    GameUtils::Log("Get RebuildForFont method is: Font::RebuildTexts");
    if (const Ref<Font>& font = Global::Instance().font) WarmUp(*font, defaultWarmUpSize);
}

void DynamicFontTextureRebuildTracker::OnTextureRebuilt(const Ref<Font>& font) {
    const auto node = std::ranges::find(fontUpdateList, font, &FontUpdateNode::fontRebuilt);
    if (node == fontUpdateList.end()) {
        fontUpdateList.push_back({font, true});
    } else {
        node->fontTextureRebuilt = true;
    }
}

void DynamicFontTextureRebuildTracker::OnLateUpdate() {
    for (auto& [font, isDue] : fontUpdateList) {
        if (!std::exchange(isDue, false) || !font) continue;
        font->RebuildTexts();
        const Texture& texture = *font->GetTexture();
        GameUtils::Log(fmt::format("Texture of dynamic font \"{}\" is enlarged to {}x{}.",
                                   font->Name(), texture.Width(), texture.Height()));
    }
}

void DynamicFontTextureRebuildTracker::RefreshFont() {
    for (const auto& [font, isDue] : fontUpdateList) {
        if (!font) continue;
        font->RebuildTexts();
        GameUtils::Log(fmt::format("Force rebuild text for font \"{}\".", font->Name()));
    }
    GameUtils::Log("Force rebuild all text ok!");
}

} // namespace tarnwick
