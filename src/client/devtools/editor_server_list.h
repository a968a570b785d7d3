#pragma once

#include "engine/overlay/overlay_panel.h"

namespace tarnwick {

/// Lays out the ring of the server list's scene, and copies its dots as a table.
class EditorServerList final : public OverlayPanel {
public:
    void CreateDots();
    void MakeData();
    void Declare(Fields& fields) override;

    float intervalAngle = 6;
    Ref<SceneObject> dotGo;
    Ref<Node> centerPos;
    Ref<Node> startPos;
    Ref<Node> dotParent;

private:
    void OnOverlay(Overlay& overlay) override;
};

} // namespace tarnwick
