#pragma once

#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Font;

/// On the boot object: has the texts of a font built again after its texture has grown.
class DynamicFontTextureRebuildTracker final : public Component {
public:
    /// Empty until the start-up has added it.
    static Ref<DynamicFontTextureRebuildTracker> Instance();

    /// Grows the font's texture now, so that it need not while a screen is opening.
    static void InitCustomFont(Font& font);

    /// For the return from the background.
    void RefreshFont();

private:
    struct FontUpdateNode {
        Ref<Font> fontRebuilt;
        bool fontTextureRebuilt = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override { rebuildWatch = {}; }
    void OnTextureRebuilt(const Ref<Font>& font);

    std::vector<FontUpdateNode> fontUpdateList;
    Subscription rebuildWatch;
};

} // namespace tarnwick
