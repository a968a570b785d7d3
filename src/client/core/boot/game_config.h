#pragma once

#include <string_view>

namespace tarnwick {

/// Applies "GameConfig", the flat JSON object of build flags and addresses in the package. Throws
/// an `Error` that names the file, and the key if one is at fault.
void ApplyGameConfig(std::string_view text);

} // namespace tarnwick
