#pragma once

#include "engine/overlay/overlay.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A component that has something on the overlay while it runs.
class OverlayPanel : public Component {
protected:
    virtual void OnOverlay(Overlay& overlay) = 0;

    void OnEnable() override {
        drawing = Overlay::Instance().OnDraw([this](Overlay& overlay) { OnOverlay(overlay); });
    }

    void OnDisable() override { drawing = {}; }

private:
    Subscription drawing;
};

} // namespace tarnwick
