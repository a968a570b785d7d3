#pragma once

#include "base/maths.h"

namespace tarnwick {

/// The ways that a device which turns may hold the picture.
struct Orientations {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;

    bool operator==(const Orientations&) const = default;
};

namespace Screen {

int Width();
int Height();
Vector2 Size();

/// Whether the display is kept from going to sleep.
bool IsKeptAwake();
void SetKeptAwake(bool awake);

Orientations AllowedOrientations();
void SetAllowedOrientations(Orientations allowed);

} // namespace Screen

} // namespace tarnwick
