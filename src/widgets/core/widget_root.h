#pragma once

#include <optional>

#include "widgets/core/element.h"

namespace tarnwick {

/// The top of an interface. It scales its node so that the screen, measured in design units, spans
/// -1 to 1 from bottom to top, which is what an orthographic camera of size 1 sees.
class WidgetRoot final : public Component, private Follower {
public:
    /// The screen is this many units high, or wide. The other side follows its shape.
    void FitHeight(int units) { Fit(false, units); }
    void FitWidth(int units) { Fit(true, units); }

    Vector2 DesignSize() const;
    float PixelsPerUnit() const;

    /// The screen in the space of `node`; nothing for a node that has no root above it.
    static std::optional<Rect> ScreenIn(const Node& node);

    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Follow() override;
    void Fit(bool width, int units);

    int designLength = 1080;
    bool fitsWidth = false;
    Roster<Follower>::Seat followerSeat;
};

} // namespace tarnwick
