#include "engine/device/device.h"

#include "binding/binder/binder.h"
#include "binding/engine/bindings.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"

namespace tarnwick {

namespace {

void BindInput(Binder& binder) {
    binder.Enum<Key>("Key", EnumMembers<Key, keyCount>(), "The keys of the keyboard.");
    binder.Enum<TouchPhase>("TouchPhase", "The steps of a touch.");

    binder.ValueType<Touch>("Touch")
        .Doc("One finger on the screen in this frame.")
        .ReadOnlyField<&Touch::finger>("finger")
        .ReadOnlyField<&Touch::phase>("phase")
        .ReadOnlyField<&Touch::position>("position")
        .ReadOnlyField<&Touch::delta>("delta");

    binder.Static("Input")
        .Doc("The keyboard, mouse and touches of this frame.")
        .StaticProperty<&Input::MousePosition>("mousePosition")
        .StaticProperty<&Input::MouseDelta>("mouseDelta")
        .StaticProperty<&Input::WheelDelta>("wheelDelta")
        .StaticProperty<&Input::Touches>("touches")
        .StaticProperty<&Input::Text>("text")
        .Function<&Input::IsButtonHeld>("IsButtonHeld")
        .Function<&Input::WasButtonPressed>("WasButtonPressed")
        .Function<&Input::WasButtonReleased>("WasButtonReleased")
        .Function<&Input::IsKeyHeld>("IsKeyHeld")
        .Function<&Input::WasKeyPressed>("WasKeyPressed")
        .Function<&Input::WasKeyReleased>("WasKeyReleased");
}

} // namespace

void BindDevice(Binder& binder) {
    BindInput(binder);

    binder.Static("Screen")
        .Doc("The size of the screen in pixels, and whether it is kept awake.")
        .StaticProperty<&Screen::Width>("width")
        .StaticProperty<&Screen::Height>("height")
        .StaticProperty<&Screen::IsKeptAwake, &Screen::SetKeptAwake>("keptAwake");

    binder.Enum<Reachability>("Reachability", "How the device reaches the network.");
    binder.Static("Device")
        .Doc("What the device is and how it reaches the network.")
        .StaticProperty<&Device::GetReachability>("reachability")
        .ReadOnlyStaticField<&Device::model>("model")
        .ReadOnlyStaticField<&Device::platform>("platform")
        .ReadOnlyStaticField<&Device::operatingSystem>("operatingSystem")
        .ReadOnlyStaticField<&Device::language>("language")
        .ReadOnlyStaticField<&Device::memoryMegabytes>("memoryMegabytes")
        .ReadOnlyStaticField<&Device::coreCount>("coreCount");
}

} // namespace tarnwick
