/*
 * Forwards the scripts' log lines, with errors written whatever the state of the `isLog` switch.
 */
#include "client/core/utils/log.h"

#include "base/log.h"
#include "client/core/global.h"

namespace tarnwick {

void GameUtils::Log(std::string_view message) {
    if (Global::Instance().isLog) Log::Info(message);
}

void GameUtils::LogWarning(std::string_view message) {
    if (Global::Instance().isLog) Log::Warning(message);
}

void GameUtils::LogError(std::string_view message) {
    Log::Error(message);
}

} // namespace tarnwick
