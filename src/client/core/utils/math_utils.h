#pragma once

#include <cstdlib>

#include "base/maths.h"
#include "base/single.h"

namespace tarnwick {

/// The game's arithmetic. The rules and the rates are the scripts' own; what is left here is what
/// they still call.
class MathUtils {
public:
    /// How much of each a diamond buys. Nothing in the client sets them.
    struct Rates : Single<Rates> {
        int DiamondToGold = 0;
        int DiamondToWood = 0;
        int DiamondToStone = 0;
        int DiamondToIron = 0;
        int DiamondToOil = 0;
        int DiamondToTime = 0;
        float normalSpeedRate = 0;
    };

    static float NormalSpeedRate() { return Rates::Instance().normalSpeedRate; }

    /// In steps along the axes.
    static std::int64_t GetMapDistance(int startX, int startY, int endX, int endY) {
        return std::abs(std::int64_t{startX} - endX) + std::abs(std::int64_t{startY} - endY);
    }

    /// 0 while the rate is.
    static int Time2Diamond(double /*totalTime*/, double time) {
        const int rate = Rates::Instance().DiamondToTime;
        return time > 0 && rate != 0 ? CeilToInt(time / rate) : 0;
    }
};

} // namespace tarnwick
