/*
 * Switches a value and its checkmark together and, in a numbered group, turns the other running
 * toggles off through the same setter, so their handlers run before its own.
 */
#include "widgets/controls/toggle.h"

#include "base/single.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<Toggle> registration;

struct RunningToggles : Single<RunningToggles> {
    Roster<Toggle> all;
};

} // namespace

void Toggle::SetValue(bool on) {
    if (std::exchange(value, on) == on) return;
    ShowValue();
    if (on && group != 0) {
        RunningToggles::Instance().all.ForEach([&](Toggle& other) {
            // `value` is read afresh for each toggle, since a handler of another may have turned
            // this one off.
            if (value && &other != this && other.group == group) other.SetValue(false);
        });
    }
    if (!IsDestroyed()) onChange.Invoke();
}

void Toggle::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("value", value);
    fields("group", group);
    fields("checkmark", checkmark);
}

void Toggle::OnEnable() {
    RunningToggles::Instance().all.Join(*this, seat);
    ShowValue();
}

void Toggle::OnDisable() {
    seat.Leave();
}

void Toggle::OnClick() {
    // In group 2 a click on a toggle that is on asks for on again, which SetValue ignores.
    SetValue(group != 0 || !value);
}

void Toggle::ShowValue() {
    if (!checkmark) checkmark = Owner().FindChild("Checkmark");
    if (checkmark) checkmark->SetActive(value);
}

} // namespace tarnwick
