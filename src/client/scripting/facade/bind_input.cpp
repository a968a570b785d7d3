/*
 * Connects script callbacks to input on scene objects, sliders and text inputs through the
 * `LuaUtils` table. A registration moves the script's handler into one slot of the object's
 * `EventListener`, or of the control itself, so a second registration replaces the first. The
 * handlers that carry a parameter also write it to a single field on the listener. Scripts can
 * also fire the click handlers by hand, which reads the same slots and the same field.
 */
#include "binding/widgets/conversions.h"
#include "client/scripting/facade/lua_utils.h"
#include "engine/scene/scene_object.h"
#include "widgets/controls/slider.h"
#include "widgets/controls/text_input.h"
#include "widgets/input/event_listener.h"
#include "widgets/input/press_scale.h"
#include "widgets/sprites/sprite_widget.h"

namespace tarnwick {

namespace {

/// A sprite of this height is a panel or a backdrop, which should not shrink when it is pressed.
constexpr int panelHeight = 300;

// The type of the handler that a slot holds. Reaching a member through an lvalue gives a reference
// type, so the reference is stripped to leave a type that can be passed by value and moved.
template <auto slot>
using HandlerOf = std::remove_reference_t<decltype(std::declval<EventListener&>().*slot)>;

// The slot is a template argument, so each instance is a plain function with its own handler type
// and can be bound by address with no wrapper.
template <auto slot>
void Listen(SceneObject& object, HandlerOf<slot> handler) {
    EventListener::Get(object).*slot = std::move(handler);
}

/// All of an object's handlers share one parameter.
template <auto slot>
void ListenWith(SceneObject& object, HandlerOf<slot> handler, const Value& parameter) {
    Listen<slot>(object, std::move(handler));
    // This overwrites the parameter of handlers added earlier. After `AddParamClick` with 1 and
    // `AddParamDrag` with 2, `FireClickEvent` hands 2 to the click handler.
    EventListener::Get(object).parameter = parameter;
}

// Does nothing for an object without a sprite. A height of 299 gets the effect and 300 does not.
// Adding a second click handler reuses the `PressScale` that is there.
void AddPressScale(SceneObject& object) {
    const Ref<SpriteWidget> sprite = object.GetComponent<SpriteWidget>();
    if (sprite && sprite->Height() < panelHeight) object.GetOrAddComponent<PressScale>();
}

void AddClick(SceneObject& object, EventListener::Delegate handler, std::optional<bool> addScale) {
    Listen<&EventListener::onClick>(object, std::move(handler));
    // Comparing the optional with true makes a missing argument count as false. Neither takes away
    // a `PressScale` that an earlier call has added.
    if (addScale == true) AddPressScale(object);
}

void AddParamClick(SceneObject& object, EventListener::ParamDelegate handler,
                   const Value& parameter, std::optional<bool> addScale) {
    ListenWith<&EventListener::onParamClick>(object, std::move(handler), parameter);
    if (addScale == true) AddPressScale(object);
}

// The handlers are called through copies, since one may replace itself.
void FireParamClickEvent(SceneObject& object, std::any parameter) {
    // The handler gets the parameter given here, and the one stored on the listener is neither
    // read nor changed.
    if (const auto handler = EventListener::Get(object).onParamClick) handler(object, parameter);
}

void FireClickEvent(SceneObject& object) {
    if (const auto handler = EventListener::Get(object).onClick) handler(object);
    // The first handler may have destroyed the object, so this is tested before the listener is
    // asked for again. The listener is read afresh, so a parameter or handler that the first call
    // has just set is already used here.
    if (!object.IsDestroyed()) FireParamClickEvent(object, EventListener::Get(object).parameter);
}

} // namespace

void BindInputFacade(Binder& binder) {
    using OnSlide = HandlerAccess<Slider, &Slider::onChange>;
    // `ScrollBarChange` and `SliderChange` below bind the same setter for the same slot, so on one
    // slider the later call of the two wins.
    binder.Static("LuaUtils")
        .Function<&AddClick>("AddClick",
                             "the object's click call, which replaces the one it had; with true a "
                             "button lower than 300 units also gets a `PressScale`")
        .Function<&AddParamClick>("AddParamClick",
                                  "as `AddClick`, and the call gets the parameter; an object has "
                                  "one parameter for all its calls")
        .Function<&ListenWith<&EventListener::onParamDoubleClick>>(
            "AddParamDoubleClick",
            "the call gets the parameter; an object has one parameter for all its calls")
        .Function<&Listen<&EventListener::onPress>>("AddPress",
                                                    "the call gets whether it is pressed or let go")
        .Function<&ListenWith<&EventListener::onParamPress>>(
            "AddParamPress", "the call gets whether it is pressed or let go, and the parameter; an "
                             "object has one parameter for all its calls")
        .Function<&Listen<&EventListener::onDrag>>("AddDrag", "the call gets each step's movement")
        .Function<&ListenWith<&EventListener::onParamDrag>>(
            "AddParamDrag",
            "the call gets the parameter; an object has one parameter for all its calls")
        .Function<&ListenWith<&EventListener::onParamDragStart>>(
            "AddDragStart",
            "the call gets the parameter; an object has one parameter for all its calls")
        .Function<&ListenWith<&EventListener::onParamDragOut>>(
            "AddDragOut", "when a drag leaves the object; the call gets the parameter, which is "
                          "one for all its calls")
        .Function<&ListenWith<&EventListener::onParamDragEnd>>(
            "AddDragEnd",
            "the call gets the parameter; an object has one parameter for all its calls")
        .Function<&FireClickEvent>("FireClickEvent",
                                   "calls the object's call of `AddClick`, and then that of "
                                   "`AddParamClick` with its parameter")
        .Function<&FireParamClickEvent>(
            "FireParamClickEvent", "calls the object's call of `AddParamClick` with this parameter")
        .Function<&OnSlide::Set>("ScrollBarChange", "the only call when its value changes")
        .Function<&OnSlide::Set>("SliderChange", "the only call when its value changes")
        .Function<&HandlerAccess<TextInput, &TextInput::onChange>::Set>(
            "InputChange", "the only call when its text changes")
        .Function<&HandlerAccess<TextInput, &TextInput::onSubmit>::Set>(
            "InputSubmit", "the only call when its text is submitted");
}

} // namespace tarnwick
