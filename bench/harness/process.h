#pragma once

#include <string_view>

#include <sys/types.h>

namespace tarnwick {

namespace Bench {

/// A size from the kernel's status of a process, such as "VmRSS"; this one unless told otherwise.
double Mebibytes(std::string_view field, pid_t process = 0);

/// Opens a window with a GL context and nothing else, as the program does without a display, draws
/// a few frames, and prints the resident size in MiB. The benchmark program does this when it is
/// called with --bare-window.
void MeasureBareWindow();

} // namespace Bench

} // namespace tarnwick
