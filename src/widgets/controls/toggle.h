#pragma once

#include "engine/scene/component.h"
#include "widgets/core/handler_list.h"
#include "widgets/input/pointer_target.h"

namespace tarnwick {

/// A check box or, in a group, a radio button.
class Toggle final : public Component, public PointerTarget {
public:
    bool Value() const { return value; }
    void SetValue(bool on);

    void Declare(Fields& fields) override;

    /// Of the running toggles that share a number other than 0, only one is on, and a click does
    /// not turn it off.
    int group = 0;

    /// Active while the toggle is on. When empty, the child "Checkmark".
    Ref<SceneObject> checkmark;
    HandlerList onChange;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;
    void ShowValue();

    bool value = false;
    Roster<Toggle>::Seat seat;
};

} // namespace tarnwick
