/*
 * Keeps a node at a chosen point of a rectangle, either the container's area or the screen, taken
 * in the space of the node's parent. While enabled it sits among the stage's followers. `Follow`
 * works out the place afresh on each call and answers whether it moved the node.
 */
#include "widgets/layout/screen_anchor.h"

#include "engine/scene/node.h"
#include "widgets/core/widget_root.h"
#include "widgets/core/widget_settings.h"
#include "widgets/core/widget_stage.h"

namespace tarnwick {

namespace {
const Registration<ScreenAnchor> registration;
}

void ScreenAnchor::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("side", side);
    fields("container", container);
    fields("relativeOffset", relativeOffset);
    fields("pixelOffset", pixelOffset);
    fields("skipGlobalNotchFix", skipGlobalNotchFix);
}

void ScreenAnchor::OnEnable() {
    WidgetStage::Instance().followers.Join(*this, followerSeat);
    Follow();
}

void ScreenAnchor::OnDisable() {
    followerSeat.Leave();
}

bool ScreenAnchor::Follow() {
    Node& node = GetNode();
    if (!node.Parent()) return false;

    // A container that has no area falls back to the screen, just as a missing container does.
    std::optional<Rect> area = container ? container->Area() : std::nullopt;
    area = area ? ConvertRect(*area, container->GetNode(), *node.Parent())
                : WidgetRoot::ScreenIn(*node.Parent());
    if (!area) return false;

    // The relative offset is added to the side's fraction before that is laid on the area: the
    // left side with 0.1 lies 100 in from the left of an area 1000 wide.
    const Vector2 place =
        PointIn(*area, FractionOf(side) + relativeOffset) + pixelOffset + Vector2(NotchOffset(), 0);
    if (distance(place, Vector2(node.LocalPosition())) < followTolerance) return false;
    node.SetLocalPosition({place, node.LocalPosition().z});
    return true;
}

float ScreenAnchor::NotchOffset() const {
    if (skipGlobalNotchFix) return 0;
    const WidgetSettings& settings = WidgetSettings::Instance();
    // Only the outermost left and right are shifted, both inwards, hence the opposite signs. Sides
    // centred across stay put.
    const float across = FractionOf(side).x;
    if (across == 0 && (settings.isNotchFixAtLandscape || settings.isNotchFixAtLeft)) {
        return settings.notchFixPixelOffset;
    }
    if (across == 1 && (settings.isNotchFixAtLandscape || settings.isNotchFixAtRight)) {
        return -settings.notchFixPixelOffset;
    }
    return 0;
}

} // namespace tarnwick
