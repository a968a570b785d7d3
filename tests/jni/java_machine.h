#pragma once

namespace tarnwick {

/// Starts the Java machine with the Android side's classes, once for the process: a process can
/// start only one. Call it from `SetUpTestSuite`.
void StartJava();

} // namespace tarnwick
