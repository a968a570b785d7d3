#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"

namespace tarnwick {

/// A prize wheel that steps from slot to slot, and slows down over its last round. It shows nothing
/// itself: the slot callback moves the highlight. Slots count from 1.
class DialNewEffect final : public Component {
public:
    using SlotCallBack = std::function<void(int slot)>;
    using EndCallBack = std::function<void()>;

    /// The object's wheel, added if it has none.
    static Ref<DialNewEffect> GetDialEffect(SceneObject& object);

    /// Starts a run over `slotCount` slots that stops on `endSlot`.
    void SetInitData(int slotCount, int endSlot, SlotCallBack onSlot, EndCallBack onEnd);

    /// Skips to the end: reports the last slot, and then the end if that is still due.
    void Reset();

    void Declare(Fields& fields) override;

    int turnCount = 12;
    int endIndex = 3;
    int defaultCircle = 3; ///< Full rounds.
    float minSpeed = 0.3f; ///< The slowest step, in seconds.
    float maxSpeed = 0.05f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::int64_t needTurnCount = 0; ///< Steps left.
    float rotateSpeed = 0;
    float perTime = 0;
    int curIndex = 0;
    SlotCallBack perCallback;
    EndCallBack endCallback;
};

} // namespace tarnwick
