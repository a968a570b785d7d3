#pragma once

#include <cstdint>
#include <string>

#include "base/color.h"

namespace tarnwick::GameUtils {

/// "1,234,567".
std::string GetMoneyNum(std::int64_t number);

/// "999", "1.5k", "2.0M", "3.1B": cut to one decimal, never rounded up.
std::string GetKMNum(std::int64_t number);

/// The short form of `second`, in the unit of `first` where that reads better: "0.2k" beside
/// "5.0k".
std::string GetCompareValue(double first, double second);

/// Throws for a text that is no integer.
std::int64_t GetLong(std::string_view text);

/// From hexadecimal "RRGGBB"; clear for an empty text. Throws for any other.
Color StringToColor(std::string_view text);
Color IntToColor(std::uint32_t rgb);

} // namespace tarnwick::GameUtils
