/*
 * Sets a zoom value directly or lets it glide, with Step easing it each frame until it lands
 * exactly on the target.
 */
#include "client/scene/camera/zoom.h"

#include "base/clock.h"
#include "base/maths.h"

namespace tarnwick {

void Zoom::SetRange(float nearest, float farthest) {
    min = nearest;
    max = farthest;
    Force(min + 0.75f * (max - min));
}

void Zoom::SetClamped(float wanted, bool isTouch) {
    const float margin = isTouch ? springBack : 0;
    Force(std::min(std::max(wanted, min - margin), max + margin));
}

void Zoom::GlideTo(float wanted, float glideSpeed) {
    target = wanted;
    speed = glideSpeed;
    isGliding = true;
}

void Zoom::Step() {
    if (!isGliding) return;
    const float step = Clock::Instance().DeltaTime() * speed;
    value = Lerp(value, target, step);
    // The step is also the tolerance for landing. At speed 10 and 0.02 s a frame it is 0.2, so a
    // glide from 0 to 10 first reaches 2.
    if (std::abs(target - value) > step) return;
    value = target;
    isGliding = false;
    speed = usualGlideSpeed;
}

} // namespace tarnwick
