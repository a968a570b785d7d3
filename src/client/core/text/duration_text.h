#pragma once

#include <cstdint>
#include <string>

namespace tarnwick::GameUtils {

// Durations for the interface. `t` is in whole seconds.

/// "100:00:00": the hours do not wrap.
std::string GetTimeHMS(std::int64_t t);

/// Within the hour.
std::string GetTimeMS(std::int64_t t);

/// Within the day.
std::string GetTimeHM(std::int64_t t);

/// "01:01:01", and from one day on "1d 01:01:01".
std::string GetTimeDHMS(std::int64_t t);

/// The days, in at least two digits.
std::string GetTimeD(std::int64_t t);

int GetTimeDay(std::int64_t t);
int GetTimeHour(std::int64_t t);
int GetTimeMinute(std::int64_t t);

/// In the player's language, by the greatest unit from minutes to years. Never less than a minute.
std::string GetTimeYDHM(std::int64_t t);

/// In the player's language, as "3 hours ago".
std::string GetTimeDHM(std::int64_t t);

/// In the player's language, with days, hours and minutes.
std::string GetTimeWDHM(std::int64_t t);

} // namespace tarnwick::GameUtils
