#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace tarnwick {

namespace Bench {

/// A size from the kernel's status of a process, such as "VmRSS"; this one unless told otherwise.
double Mebibytes(std::string_view field, pid_t process = 0);

/// Opens a window with a GL context and nothing else, as the program does without a display, draws
/// a few frames, and writes the resident size in MiB to the file. The benchmark program does this
/// when it is called with --bare-window FILE.
void MeasureBareWindow(const std::string& resultFile);

} // namespace Bench

} // namespace tarnwick
