#pragma once

#include <string_view>

#include "base/json.h"
#include "base/maths.h"

namespace tarnwick {

class SceneObject;

/// Something about a scene object that a clip can drive, known to content by its name.
struct AnimatedProperty {
    /// Does nothing for an object that lacks the property.
    using Setter = void (*)(SceneObject&, Vector4 value);

    /// Adds a property when the program starts.
    struct Definition {
        Definition(std::string_view name, Setter set);
    };

    bool operator==(const AnimatedProperty&) const = default;

    Setter set = nullptr;
};

void ReadValue(const JsonValue& json, AnimatedProperty& property);

} // namespace tarnwick
