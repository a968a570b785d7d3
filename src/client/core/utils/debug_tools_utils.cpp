/*
 * Keeps a start time for each key and logs the time since then. Both logging functions go through
 * `LogCost`, whose result tells whether a key may be started again.
 */
#include "client/core/utils/debug_tools_utils.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "client/core/global.h"

namespace tarnwick::DebugToolsUtils {

namespace {

struct StopWatches : Single<StopWatches> {
    StringMap<double> recordTimeDic;
};

/// False when it logged no time.
bool LogCost(const std::string& key, const std::string& label) {
    if (Global::Instance().isRelease) return false;
    const StringMap<double>& starts = StopWatches::Instance().recordTimeDic;
    const auto start = starts.find(key);
    if (start == starts.end()) {
        Log::Error("耗时统计key 未找到 key:{}", key);
        return false;
    }
    Log::Info("{} costTime:{:.6f}", label, Clock::Instance().RealTime() - start->second);
    return true;
}

} // namespace

void StartRecordCostTime(const std::string& key) {
    // Starting a key that is already there replaces its time.
    StopWatches::Instance().recordTimeDic[key] = Clock::Instance().RealTime();
}

void LogTime(const std::string& key, const std::optional<std::string>& info) {
    LogCost(key, info.value_or(key));
}

void LogStepTime(const std::string& key, const std::optional<std::string>& info) {
    // A key that was not found is not started here. The new start is read after the log is
    // written, so writing it does not count towards the next step.
    if (LogCost(key, info ? key + " " + *info : key)) StartRecordCostTime(key);
}

} // namespace tarnwick::DebugToolsUtils
