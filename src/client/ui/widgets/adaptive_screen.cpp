/*
 * Sets a widget's size to the size it was created with, times a ratio of device to design.
 */
#include "client/ui/widgets/adaptive_screen.h"

#include "client/core/global.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/widget.h"

namespace tarnwick {

namespace {
const Registration<AdaptiveScreen> registration;
}

void AdaptiveScreen::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("aspec", aspec);
}

void AdaptiveScreen::OnCreate() {
    // Read once, so that repeated calls of Adaptive scale the original size and do not compound.
    if (const auto widget = Owner().GetComponent<Widget>()) sourceSize = widget->Size();
    Adaptive();
}

void AdaptiveScreen::Adaptive() {
    const Ref<Widget> widget = Owner().GetComponent<Widget>();
    if (!widget) return;
    const Global& global = Global::Instance();
    // A design of 1000 by 500 on a device of 1500 by 1000 gives 1.5 and 2, and `Free` takes 2.
    const Vector2 ratio = Vector2(global.deviceWidth, global.deviceHeight) /
                          Vector2(global.designWidth, global.designHeight);
    const float factor = aspec == AspectSource::BasedOnWidth    ? ratio.x
                         : aspec == AspectSource::BasedOnHeight ? ratio.y
                                                                : std::max(ratio.x, ratio.y);
    widget->SetSize(ceil(sourceSize * factor));
}

} // namespace tarnwick
