/*
 * Runs a highlight round by counting steps: `SetInitData` works out how many lead to the chosen
 * slot, and `OnUpdate` takes one whenever enough time has gathered. `rotateSpeed` is the wait
 * before a step in seconds, so a larger value is slower.
 */
#include "client/ui/meters/dial_new_effect.h"

#include "base/clock.h"
#include "base/error.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<DialNewEffect> registration;
}

Ref<DialNewEffect> DialNewEffect::GetDialEffect(SceneObject& object) {
    return object.GetOrAddComponent<DialNewEffect>();
}

void DialNewEffect::SetInitData(int slotCount, int endSlot, SlotCallBack onSlot,
                                EndCallBack onEnd) {
    if (slotCount != 1 && (endSlot < 1 || endSlot > slotCount)) {
        throw Error("a wheel of {} slots cannot stop on slot {}", slotCount, endSlot);
    }
    turnCount = slotCount;
    endIndex = endSlot;
    // With 12 slots, 3 rounds and slot 3 this gives 3 + 12 * 3 = 39 steps; the first reports slot
    // 1 and the 39th slot 3. The product is 64 bits wide so that it cannot overflow.
    needTurnCount = slotCount == 1 ? 1 : endSlot + std::int64_t{slotCount} * defaultCircle;
    perCallback = std::move(onSlot);
    endCallback = std::move(onEnd);
    rotateSpeed = maxSpeed;
    perTime = 0;
    curIndex = 0;
}

void DialNewEffect::Reset() {
    perTime = 0;
    curIndex = 0;
    needTurnCount = 0;
    rotateSpeed = maxSpeed;
    const EndCallBack onEnd = std::exchange(endCallback, nullptr);
    if (perCallback) std::exchange(perCallback, nullptr)(endIndex);
    if (onEnd) onEnd();
}

void DialNewEffect::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("turnCount", turnCount);
    fields("endIndex", endIndex);
    fields("defaultCircle", defaultCircle);
    fields("minSpeed", minSpeed);
    fields("maxSpeed", maxSpeed);
}

void DialNewEffect::OnCreate() {
    perCallback = nullptr;
    endCallback = nullptr;
}

void DialNewEffect::OnUpdate() {
    if (needTurnCount <= 0) return;
    perTime += Clock::Instance().DeltaTime();
    if (needTurnCount <= turnCount) {
        // With 12 slots the wait grows over the last round from 2 * 12 * 0.05 / 12 = 0.1 seconds
        // to the cap of 0.3 at 4 steps left.
        rotateSpeed = std::min(2.0f * turnCount * maxSpeed / needTurnCount, minSpeed);
    }
    if (perTime < rotateSpeed) return;

    perTime = 0;
    --needTurnCount;
    curIndex = curIndex >= turnCount ? 1 : curIndex + 1;
    // The copy keeps the function alive if the call itself replaces `perCallback`.
    if (const SlotCallBack onSlot = perCallback) onSlot(curIndex);
    if (needTurnCount > 0) return;
    curIndex = 0;
    if (endCallback) std::exchange(endCallback, nullptr)();
}

} // namespace tarnwick
