/*
 * Carries out one timed move of a node or a character. SetData picks the method that OnMove calls
 * through `step`, so it must come before the first OnMove, and Begin starts the clock. Those
 * methods compare the elapsed time with the duration, and Finish ends the move and calls back.
 */
#include "client/scene/movers/move_entity.h"

#include "base/clock.h"
#include "client/core/utils/log.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/node.h"

namespace tarnwick {

void MoveEntity::SetData(Node& node, Vector3 from, Vector3 to, float time, MoveCallBack onEnd,
                         Value onEndData) {
    target = node;
    step = &MoveEntity::MoveNode;
    Begin(from, to, time, std::move(onEnd), std::move(onEndData));
}

void MoveEntity::SetData(CharacterController& controller, Vector3 from, Vector3 to, float time,
                         bool isSimple, MoveCallBack onEnd, Value onEndData) {
    character = controller;
    isSimpleMove = isSimple;
    step = &MoveEntity::MoveCharacter;
    Begin(from, to, time, std::move(onEnd), std::move(onEndData));
}

void MoveEntity::Begin(Vector3 from, Vector3 to, float time, MoveCallBack onEnd, Value onEndData) {
    callBack = std::move(onEnd);
    data = std::move(onEndData);
    startPos = from;
    endPos = to;
    startTime = Clock::Instance().RealTime();
    duration = time;
    state = true;
}

double MoveEntity::Elapsed() const {
    return Clock::Instance().RealTime() - startTime;
}

void MoveEntity::MoveNode() {
    if (!target) {
        state = false;
    } else if (const double elapsed = Elapsed(); elapsed < duration) {
        // The position comes from the elapsed share and is not added up, so uneven frames leave no
        // error. A duration of 0 skips this division and goes straight to the end.
        target->SetLocalPosition(Lerp(startPos, endPos, elapsed / duration));
    } else {
        target->SetLocalPosition(endPos);
        Finish();
    }
}

void MoveEntity::MoveCharacter() {
    if (!character) return GameUtils::LogError("character.gameObject == null");
    if (Elapsed() >= duration) return Finish();
    // Going 10 units in 2 s gives 5 a second; Move takes the distance of one frame, 0.1 at 0.02 s.
    const Vector3 velocity = (endPos - startPos) / duration;
    isSimpleMove ? character->SimpleMove(velocity)
                 : character->Move(velocity * Clock::Instance().DeltaTime());
}

void MoveEntity::Finish() {
    // This comes before the callback, which may call SetData and set it again for a new move.
    state = false;
    // The copies outlast a callback that gives this mover its next move.
    if (const MoveCallBack onEnd = callBack) onEnd(*this, Value(data));
}

} // namespace tarnwick
