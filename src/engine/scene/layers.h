#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/json.h"

namespace tarnwick {

/// Every scene object is on one of 32 layers. Cameras and ray casts choose layers by mask.
namespace Layers {

inline constexpr int count = 32;
inline constexpr int ui = 5;

/// -1 for a name that no layer has.
int FromName(std::string_view name);

/// A layer in content: its name or its number.
int Read(const JsonValue& json);

} // namespace Layers

struct LayerMask {
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }

    bool Has(int layer) const { return bits >> layer & 1; }

    std::uint32_t bits = ~0u;
};

/// A list of layers.
void ReadValue(const JsonValue& json, LayerMask& mask);

} // namespace tarnwick
