#pragma once

#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace tarnwick {

/// Nothing for an event that is no input. `windowSize` is in the units of the event's positions.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vector2 windowSize);

} // namespace tarnwick
