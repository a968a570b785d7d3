/*
 * Binds what the device offers to scripts: the input of the current frame, the screen, and facts
 * about the hardware and network. `BindDevice` registers input first through `BindInput`, then the
 * rest itself. Nearly everything is read-only; the one value a script can set is `keptAwake`.
 */
#include "engine/device/device.h"

#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"

namespace tarnwick {

namespace {

void BindInput(Binder& binder) {
    // `Key` passes its list of members explicitly, sized by `keyCount`, while `TouchPhase` leaves
    // the list to the binder.
    binder.Enum<Key>("Key", EnumMembers<Key, keyCount>(), "The keys of the keyboard.");
    binder.Enum<TouchPhase>("TouchPhase", "The steps of a touch.");

    // Its fields are read-only because a touch is a record of what happened in the frame, not
    // something to steer.
    binder.ValueType<Touch>("Touch")
        .Doc("One finger on the screen in this frame.")
        .ReadOnlyField<&Touch::finger>("finger")
        .ReadOnlyField<&Touch::phase>("phase")
        .ReadOnlyField<&Touch::position>("position")
        .ReadOnlyField<&Touch::delta>("delta", "since the last frame, in pixels");

    // The first finger shows up twice, in `touches` and as the mouse with its left button. A
    // script that handles both has to avoid acting on one tap twice. For a tap that starts and
    // ends within one frame, `WasButtonPressed` and `WasButtonReleased` are both true, so neither
    // excludes the other.
    binder.Static("Input")
        .Doc("The keyboard, mouse and touches of this frame.")
        .StaticProperty<&Input::MousePosition>(
            "mousePosition",
            "in pixels from the bottom left; the first finger on the screen counts as the mouse")
        .StaticProperty<&Input::MouseDelta>("mouseDelta")
        .StaticProperty<&Input::WheelDelta>("wheelDelta", "this frame's")
        .StaticProperty<&Input::Touches>("touches")
        .StaticProperty<&Input::Text>("text", "typed in this frame")
        .Function<&Input::IsButtonHeld>(
            "IsButtonHeld",
            "0 the left button, 1 the right, 2 the middle; the first finger counts as the left")
        .Function<&Input::WasButtonPressed>(
            "WasButtonPressed",
            "in this frame; a press and a release within one frame are both seen")
        .Function<&Input::WasButtonReleased>(
            "WasButtonReleased",
            "in this frame; a press and a release within one frame are both seen")
        .Function<&Input::IsKeyHeld>("IsKeyHeld")
        .Function<&Input::WasKeyPressed>("WasKeyPressed", "in this frame")
        .Function<&Input::WasKeyReleased>("WasKeyReleased", "in this frame");
}

} // namespace

void BindDevice(Binder& binder) {
    BindInput(binder);

    // The size is asked for on each read through a getter, so a script need not keep its own copy
    // of it.
    binder.Static("Screen")
        .Doc("The size of the screen in pixels, and whether it is kept awake.")
        .StaticProperty<&Screen::Width>("width", "in pixels")
        .StaticProperty<&Screen::Height>("height", "in pixels")
        .StaticProperty<&Screen::IsKeptAwake, &Screen::SetKeptAwake>(
            "keptAwake", "whether the display is kept from going to sleep");

    binder.Enum<Reachability>("Reachability", "How the device reaches the network.");
    // `reachability` is a getter because the network can change while the program runs; the other
    // entries are read straight from fields.
    binder.Static("Device")
        .Doc("What the device is and how it reaches the network.")
        .StaticProperty<&Device::GetReachability>("reachability")
        .ReadOnlyStaticField<&Device::model>("model")
        .ReadOnlyStaticField<&Device::platform>("platform")
        .ReadOnlyStaticField<&Device::operatingSystem>("operatingSystem")
        .ReadOnlyStaticField<&Device::language>("language")
        .ReadOnlyStaticField<&Device::memoryMegabytes>("memoryMegabytes", "of the device's memory")
        .ReadOnlyStaticField<&Device::coreCount>("coreCount");
}

} // namespace tarnwick
