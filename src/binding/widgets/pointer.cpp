/*
 * Connects scripts to pointer input at three levels. The Pointer table answers questions about the
 * one shared router, EventListener passes on what happens to a single collider, and PressScale
 * changes a button's scale while it is hovered or held. The last two meet in the collider: when a
 * held button shrinks, the listener can give it a larger one to make up for that. The strings are
 * the names that scripts use, so they must stay as they are spelt, noramlColliderSize included.
 */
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
    // lastObject and lastPoint are two parts of one hit. Each lambda asks the router at the moment
    // of the read, so scripts see the current hit and not the one from the time of binding. A
    // script that needs a matching pair should read both together.
    binder.Static("Pointer")
        .Doc("Where the pointer is over the interface, and what it last touched.")
        .StaticProperty<&PointerRouter::Position>("position", "in screen pixels")
        .StaticProperty<&PointerRouter::TotalDelta>(
            "totalDelta", "how far the pointer has moved since it was pressed, in screen pixels")
        .StaticProperty<&PointerRouter::IsOverInterface>(
            "isOverInterface",
            "whether a widget's collider is under the pointer, or has the press that is going on")
        .StaticProperty(
            "lastObject", [] { return PointerRouter::Instance().LastHit().object; },
            "what the pointer was last found over")
        .StaticProperty(
            "lastPoint", [] { return PointerRouter::Instance().LastHit().point; },
            "where, in the world");

    // The handlers come in pairs. With onClick and onParamClick both set, a click calls onClick
    // alone; with onDragEnd and onParamDragEnd both set, the end of a drag calls both. The pressed
    // collider size has to undo the press scale: at a scale of 0.8, a collider 100 wide needs 125,
    // as 125 × 0.8 = 100.
    binder.Class<EventListener, Component>("EventListener")
        .Doc("Takes the pointer's clicks, drags and presses on one collider and calls scripts.")
        .Function<&EventListener::Get>("Get", "the object's listener, added if it has none")
        .Field<&EventListener::onClick>("onClick")
        .Field<&EventListener::onDoubleClick>("onDoubleClick")
        .Field<&EventListener::onPress>("onPress", "gets whether it is pressed or let go")
        .Field<&EventListener::onDragStart>("onDragStart")
        .Field<&EventListener::onDrag>("onDrag", "gets each step's movement")
        .Field<&EventListener::onDragOut>("onDragOut", "when a drag leaves the object")
        .Field<&EventListener::onDragEnd>("onDragEnd")
        .Field<&EventListener::parameter>(
            "parameter", "what the calls of the `onParam` kind get; where both kinds are set the "
                         "plain one runs alone, except at the end of a drag")
        .Field<&EventListener::onParamClick>("onParamClick")
        .Field<&EventListener::onParamDoubleClick>("onParamDoubleClick")
        .Field<&EventListener::onParamPress>("onParamPress")
        .Field<&EventListener::onParamDragStart>("onParamDragStart")
        .Field<&EventListener::onParamDrag>("onParamDrag")
        .Field<&EventListener::onParamDragOut>("onParamDragOut")
        .Field<&EventListener::onParamDragEnd>("onParamDragEnd")
        .Field<&EventListener::sprite>("sprite", "decides whether a click makes a sound")
        .Field<&EventListener::selfBoxCollider>("selfBoxCollider")
        .Field<&EventListener::autoChangeColliderSize>(
            "autoChangeColliderSize",
            "a button that shrinks while it is held gets a larger collider, so that its touch area "
            "keeps its size on the screen")
        .Field<&EventListener::noramlColliderSize>("noramlColliderSize",
                                                   "of the collider while it is not pressed")
        .Field<&EventListener::pressedColliderSize>("pressedColliderSize",
                                                    "of the collider while it is pressed")
        .Method<&EventListener::ExPlaySound>("ExPlaySound", "does nothing");

    // defaultPressScale belongs to WidgetSettings, one value for all buttons. Scripts have to set
    // it before the buttons start; a later change leaves those that have started as they are.
    binder.Class<PressScale, Component>("PressScale")
        .Doc("Scales a button while it is hovered or pressed.")
        .StaticField<&WidgetSettings::defaultPressScale>(
            "defaultPressScale", "taken by each one that uses the default, when it starts")
        .Field<&PressScale::hover>("hover", "the scale while a mouse is over it")
        .Field<&PressScale::pressed>("pressed", "the scale while it is held")
        .Field<&PressScale::duration>("duration", "of the change, in seconds")
        .Field<&PressScale::useDefault>("useDefault",
                                        "take the shared press scale and duration when starting");
}

} // namespace tarnwick
