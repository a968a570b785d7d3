#pragma once

#include <optional>
#include <string>

namespace tarnwick::DebugToolsUtils {

// Stop watches by name, for the steps of the start. Release builds log nothing.

void StartRecordCostTime(const std::string& key);

/// Logs the seconds since the key's start.
void LogTime(const std::string& key, const std::optional<std::string>& info = std::nullopt);

/// Logs them and starts the key again, so that the next step is measured from here.
void LogStepTime(const std::string& key, const std::optional<std::string>& info = std::nullopt);

} // namespace tarnwick::DebugToolsUtils
