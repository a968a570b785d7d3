#pragma once

#include <string_view>

namespace tarnwick::GameUtils {

// The first two write only while `Global::isLog` is on.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Marks of the steps of a connection. They write nothing.
inline void PrintConnectInfo(std::string_view /*className*/, std::string_view /*function*/,
                             std::string_view /*purpose*/) {}
inline void PrintExceptionConnectInfo(std::string_view /*className*/, std::string_view /*function*/,
                                      std::string_view /*purpose*/) {}

} // namespace tarnwick::GameUtils
