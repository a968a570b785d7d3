#include "engine/animation/animated.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/loop/frame_loop.h"

namespace tarnwick {

struct Animated::Everyone : Single<Everyone> {
    Roster<Animated> running;
    Subscription frame = FrameLoop::Instance().On(FramePhase::Animation, [this] {
        const float deltaTime = Clock::Instance().DeltaTime();
        running.ForEach([&](Animated& each) { Guarded([&] { each.Advance(deltaTime); }); });
    });
};

void Animated::OnEnable() {
    Everyone::Instance().running.Join(*this, seat);
}

void Animated::OnDisable() {
    seat.Leave();
}

} // namespace tarnwick
