/*
 * Scales the root's node so that the design height comes out two units tall. The design size is
 * worked out afresh from the screen at each call, and the stage asks Follow once a round, so a
 * resized screen needs no event of its own.
 */
#include "widgets/core/widget_root.h"

#include "engine/device/screen.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_stage.h"

namespace tarnwick {

namespace {

const Registration<WidgetRoot> registration;

Vector2 ScreenSize() {
    return glm::max(Screen::Size(), 1.0f);
}

} // namespace

Vector2 WidgetRoot::DesignSize() const {
    return ScreenSize() / PixelsPerUnit();
}

float WidgetRoot::PixelsPerUnit() const {
    // A length of zero or less counts as 1, so nothing divides by zero. A 1920 by 1080 screen
    // fitted to a height of 720 gives 1.5 pixels per unit, and so a design size of 1280 by 720.
    return (fitsWidth ? ScreenSize().x : ScreenSize().y) / std::max(designLength, 1);
}

std::optional<Rect> WidgetRoot::ScreenIn(const Node& node) {
    const Ref<WidgetRoot> root = node.Owner().GetComponentInParents<WidgetRoot>();
    if (!root) return std::nullopt;
    const Vector2 half = root->DesignSize() * 0.5f;
    return ConvertRect(Rect::FromCorners(-half, half), root->GetNode(), node);
}

void WidgetRoot::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("designLength", designLength);
    fields("fitsWidth", fitsWidth);
}

void WidgetRoot::OnCreate() {
    Owner().GetOrAddComponent<Panel>();
}

void WidgetRoot::OnEnable() {
    WidgetStage::Instance().followers.Join(*this, followerSeat);
    Follow();
}

void WidgetRoot::OnDisable() {
    followerSeat.Leave();
}

bool WidgetRoot::Follow() {
    const Vector3 scale(2 / DesignSize().y);
    // False tells the stage that nothing moved, which lets it end its rounds early.
    if (GetNode().LocalScale() == scale) return false;
    GetNode().SetLocalScale(scale);
    return true;
}

void WidgetRoot::Fit(bool width, int units) {
    fitsWidth = width;
    designLength = units;
    Follow();
}

} // namespace tarnwick
