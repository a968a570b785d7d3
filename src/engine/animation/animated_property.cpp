#include "engine/animation/animated_property.h"

#include <map>

#include <fmt/core.h>

#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

/// Filled before `main` and constant from then on.
std::map<std::string_view, AnimatedProperty::Setter>& Setters() {
    static std::map<std::string_view, AnimatedProperty::Setter> setters;
    return setters;
}

const AnimatedProperty::Definition properties[] = {
    {"position", [](SceneObject& object, Vector4 v) { object.GetNode().SetLocalPosition(v); }},
    {"rotation", [](SceneObject& object, Vector4 v) { object.GetNode().SetLocalEulerAngles(v); }},
    {"scale", [](SceneObject& object, Vector4 v) { object.GetNode().SetLocalScale(v); }},
    {"active", [](SceneObject& object, Vector4 v) { object.SetActive(v.x >= 0.5f); }},
};

} // namespace

AnimatedProperty::Definition::Definition(std::string_view name, Setter set) {
    Setters()[name] = set;
}

void ReadValue(const JsonValue& json, AnimatedProperty& property) {
    const auto found = Setters().find(json.AsString());
    if (found == Setters().end()) json.Fail(fmt::format("{} cannot be animated", json.AsString()));
    property.set = found->second;
}

} // namespace tarnwick
