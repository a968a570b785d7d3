#pragma once

#include "base/roster.h"

namespace tarnwick {

class DrawList;

/// Anything that cameras draw, be it a component or not. It ends its showing when it ends.
class Drawable {
public:
    /// Called for each camera, and must change nothing in the scene.
    virtual void Submit(DrawList& list) = 0;

protected:
    ~Drawable() = default;

    /// Where nothing else tells two items apart, the one shown later is drawn later.
    void StartDrawing();
    void StopDrawing() { seat.Leave(); }

private:
    Roster<Drawable>::Seat seat;
};

} // namespace tarnwick
