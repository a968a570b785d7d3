#pragma once

#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Label;
class SpriteWidget;

/// Hit points as a stack of equal bars in cycling colours. Its children are the sprites "top",
/// "mid" and "back" and the counter "Label". When the last bar runs out it removes itself, and the
/// display stays as it is.
class MultiplyBloodBar final : public Component {
public:
    /// `number` hit points in `cellCount` full bars.
    void InitBlood(int cellCount, float number);

    /// Negative for damage. A hit of at most one bar shows at once, and leaves a trail.
    void ChangeBlood(float number);

    Ref<SpriteWidget> nowBar;
    Ref<SpriteWidget> middleBar; ///< The trail.
    Ref<SpriteWidget> nextBar;   ///< Behind the current one.
    Ref<Label> countText;
    std::vector<Color> colors;

private:
    void OnUpdate() override;

    void MoveBar();
    void BarDown();
    void BarUp();
    void MoveTrail();

    /// Makes the bar `step` above the current one current, and keeps the target where it is.
    void ChangeBar(int step);
    void ShowCount();
    Color ColorAt(int index) const;

    int count = 0; ///< Of full bars behind the current one.
    int colorIndex = 0;
    float oneBarBlood = 10000;
    float nowBlood = 0;

    // In bars, from the start of the current one.
    float nowTargetValue = 0;
    float middleTargetValue = 0;

    bool isBloodMove = false;
    bool isQuick = false;
};

} // namespace tarnwick
