#pragma once

#include <string>

#include "base/maths.h"

namespace tarnwick {

/// A WAV file of a sine tone at half of full scale.
std::string MakeTone(float frequency, float seconds);

/// How strong that frequency is, left and right, in the next tenth of a second of the real mix.
Vector2 HearTone(float frequency);

} // namespace tarnwick
