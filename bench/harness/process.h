#pragma once

#include <string_view>

namespace tarnwick {

namespace Bench {

/// A size from the kernel's status of this process, such as "VmRSS".
double Mebibytes(std::string_view field);

} // namespace Bench

} // namespace tarnwick
