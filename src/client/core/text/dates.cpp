/*
 * Turns server time stamps into local dates, texts and differences. "Now" comes from
 * `DatabaseManager` for the differences, but from the device's clock for `GetDateString` and
 * `CheckIsNextDay`.
 */
#include "client/core/text/dates.h"

#include "base/maths.h"
#include "client/core/database_manager.h"
#include "engine/device/preferences.h"

namespace tarnwick::GameUtils {

namespace {

constexpr double secondsPerDay = 86'400;

DateTime LocalServerNow() {
    return GetLocalTime(DatabaseManager::Instance().SysTime());
}

} // namespace

std::string GetDateString() {
    return DateTime::LocalNow().Format("yyyyMMddHHmmssffff");
}

DateTime GetLocalTime(std::int64_t t) {
    return DateTime().ToLocal().AddSeconds(t);
}

std::string GetTimeFormat(std::int64_t t, std::string_view format) {
    return GetLocalTime(t).Format(format);
}

int GetLocalWeek(std::int64_t t) {
    return GetLocalTime(t).Weekday();
}

std::int64_t TimeDifferenceBetweenLocalNow(std::int64_t t) {
    return TruncateToInt<std::int64_t>(LocalServerNow().SecondsSince(GetLocalTime(t)));
}

int DayDifferenceBetweenLocalNow(std::int64_t t) {
    // Measured from today's midnight: 18:00 yesterday gives 0.25, plus 1, cut to 1. 10:00 today
    // gives about -0.42, plus 1, cut to 0. Later days are held at 0.
    const double days = LocalServerNow().Date().SecondsSince(GetLocalTime(t)) / secondsPerDay;
    return std::max(TruncateToInt(days + 1), 0);
}

bool CheckIsNextDay() {
    const DateTime today = DateTime::LocalNow();
    // The date is stored as one number: 5 March 2024 is 20240305.
    return Preferences::Instance().GetInt("NotTipTime") !=
           today.Year() * 10'000 + today.Month() * 100 + today.Day();
}

bool CheckIsNextDayHaveParam(std::int64_t t, std::int64_t now) {
    // Starting at 08:00 puts midnight at 57,600 seconds, so 57,599 and 57,600 are on different
    // dates, whatever the device's zone.
    const DateTime epoch(1970, 1, 1, 8);
    return epoch.AddSeconds(t).Date() != epoch.AddSeconds(now).Date();
}

} // namespace tarnwick::GameUtils
