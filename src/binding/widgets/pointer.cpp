#include "binding/widgets/bindings.h"
#include "binding/widgets/conversions.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "widgets/core/widget_settings.h"
#include "widgets/input/event_listener.h"
#include "widgets/input/pointer_router.h"
#include "widgets/input/press_scale.h"
#include "widgets/sprites/sprite_widget.h"

namespace tarnwick {

void BindPointer(Binder& binder) {
    binder.Class<PointerCamera, Component>("PointerCamera")
        .Doc("Lets a camera's view take the pointer.");
    binder.Static("Pointer")
        .Doc("Where the pointer is over the interface, and what it last touched.")
        .StaticProperty<&PointerRouter::Position>("position")
        .StaticProperty<&PointerRouter::TotalDelta>("totalDelta")
        .StaticProperty<&PointerRouter::IsOverInterface>("isOverInterface")
        .StaticProperty("lastObject", [] { return PointerRouter::Instance().LastHit().object; })
        .StaticProperty("lastPoint", [] { return PointerRouter::Instance().LastHit().point; });

    binder.Class<EventListener, Component>("EventListener")
        .Doc("Takes the pointer's clicks, drags and presses on one collider and calls scripts.")
        .Function<&EventListener::Get>("Get")
        .Field<&EventListener::onClick>("onClick")
        .Field<&EventListener::onDoubleClick>("onDoubleClick")
        .Field<&EventListener::onPress>("onPress")
        .Field<&EventListener::onDragStart>("onDragStart")
        .Field<&EventListener::onDrag>("onDrag")
        .Field<&EventListener::onDragOut>("onDragOut")
        .Field<&EventListener::onDragEnd>("onDragEnd")
        .Field<&EventListener::parameter>("parameter")
        .Field<&EventListener::onParamClick>("onParamClick")
        .Field<&EventListener::onParamDoubleClick>("onParamDoubleClick")
        .Field<&EventListener::onParamPress>("onParamPress")
        .Field<&EventListener::onParamDragStart>("onParamDragStart")
        .Field<&EventListener::onParamDrag>("onParamDrag")
        .Field<&EventListener::onParamDragOut>("onParamDragOut")
        .Field<&EventListener::onParamDragEnd>("onParamDragEnd")
        .Field<&EventListener::sprite>("sprite")
        .Field<&EventListener::selfBoxCollider>("selfBoxCollider")
        .Field<&EventListener::autoChangeColliderSize>("autoChangeColliderSize")
        .Field<&EventListener::noramlColliderSize>("noramlColliderSize")
        .Field<&EventListener::pressedColliderSize>("pressedColliderSize")
        .Method<&EventListener::ExPlaySound>("ExPlaySound");

    binder.Class<PressScale, Component>("PressScale")
        .Doc("Scales a button while it is hovered or pressed.")
        .StaticField<&WidgetSettings::defaultPressScale>("defaultPressScale")
        .Field<&PressScale::hover>("hover")
        .Field<&PressScale::pressed>("pressed")
        .Field<&PressScale::duration>("duration")
        .Field<&PressScale::useDefault>("useDefault");
}

} // namespace tarnwick
