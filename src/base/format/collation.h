#pragma once

#include <compare>
#include <string_view>

namespace tarnwick {

/// The order in which a reader in the device's locale expects two texts: "apple" before "Banana".
std::weak_ordering CompareForReaders(std::string_view a, std::string_view b);

} // namespace tarnwick
