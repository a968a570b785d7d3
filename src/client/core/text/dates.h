#pragma once

#include <cstdint>
#include <string>

#include "base/format/date_time.h"

namespace tarnwick::GameUtils {

// `t` is a server time stamp in seconds, and "now" is the server's.

/// The device's own time now, as "yyyyMMddHHmmssffff".
std::string GetDateString();

/// In the device's time zone, at the offset that this had in 1970: the days all have 24 hours.
DateTime GetLocalTime(std::int64_t t);
std::string GetTimeFormat(std::int64_t t, std::string_view format);

/// 0 for Sunday to 6 for Saturday.
int GetLocalWeek(std::int64_t t);

/// The seconds from `t` to now.
std::int64_t TimeDifferenceBetweenLocalNow(std::int64_t t);

/// In calendar days: 0 for earlier today, 1 for yesterday.
int DayDifferenceBetweenLocalNow(std::int64_t t);

/// Whether today is another day than the one in the preference "NotTipTime".
bool CheckIsNextDay();

/// Whether the two fall on different dates eight hours east of UTC.
bool CheckIsNextDayHaveParam(std::int64_t t, std::int64_t now);

} // namespace tarnwick::GameUtils
