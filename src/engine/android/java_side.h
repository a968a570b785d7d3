#pragma once

#include "engine/android/android.h"

namespace tarnwick {

/// The Java machine of this process, reached through JNI. Null when there is none: the program
/// does not link against one.
std::unique_ptr<AndroidSide> FindJavaSide();

} // namespace tarnwick
