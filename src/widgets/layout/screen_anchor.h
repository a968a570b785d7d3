#pragma once

#include "widgets/core/element.h"

namespace tarnwick {

/// Pins its object to a side or corner of the screen, or of a container.
class ScreenAnchor final : public Component, private Follower {
public:
    void Declare(Fields& fields) override;

    Pivot side = Pivot::Center;
    Ref<Element> container;
    Vector2 relativeOffset; ///< In widths and heights of the screen or container.
    Vector2 pixelOffset;    ///< In design units.
    bool skipGlobalNotchFix = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Follow() override;
    float NotchOffset() const;

    Roster<Follower>::Seat followerSeat;
};

} // namespace tarnwick
