#pragma once

#include <vector>

#include "widgets/text/markup.h"

namespace tarnwick {

/// For each character, whether Unicode's rules let a line begin with it.
std::vector<bool> FindLineStarts(const std::vector<StyledCharacter>& characters);

} // namespace tarnwick
