#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// A component that is advanced in the frame's animation phase, between updates and late updates.
class Animated : public Component {
protected:
    /// In game time.
    virtual void Advance(float deltaTime) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Everyone;

    Roster<Animated>::Seat seat;
};

} // namespace tarnwick
