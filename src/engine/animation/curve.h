#pragma once

#include <vector>

#include "base/json.h"
#include "base/maths.h"

namespace tarnwick {

/// Up to four numbers that change over time. Before its first key and after its last it holds
/// still.
struct Curve {
    /// How the value travels from each key to the next.
    enum class Ease { Linear, Smooth, Step };

    struct Key {
        float time = 0;
        Vector4 value;
    };

    /// Zero for a curve without keys.
    Vector4 Evaluate(float time, Ease ease = Ease::Linear) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
};

/// Keys in order of time. Each is its time followed by one to four numbers, or by a colour:
/// `[[0, 1, 1], [0.5, 2, 2]]`, `[[0, "#FFF"], [1, "#F000"]]`.
void ReadValue(const JsonValue& json, Curve& curve);

} // namespace tarnwick
