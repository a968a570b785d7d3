/*
 * Writes durations in seconds either as clock digits or as phrases in the player's language. The
 * clock forms are built from one another with integer division and remainders. The phrases first
 * reduce the time to whole minutes and pick a unit from there, so seconds are lost early.
 */
#include "client/core/text/duration_text.h"

#include "base/format/positional.h"
#include "base/maths.h"
#include "client/resources/language/language_id.h"
#include "client/resources/language/language_text.h"
#include "fmt/core.h"

namespace tarnwick::GameUtils {

namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

std::string Padded(std::int64_t number) {
    return fmt::format("{}{}", number < 10 ? "0" : "", number);
}

/// In single precision, which the scripts' own arithmetic is tuned to.
int Divide(std::int64_t amount, float unit) {
    // A float holds every whole number only up to 16,777,216, which is about 194 days in seconds.
    // Beyond that the result can differ from integer division.
    return TruncateToInt(static_cast<float>(amount) / unit);
}

std::string Word(std::string_view id) {
    return LuaUtils::GetLanguage(id, true);
}

} // namespace

std::string GetTimeHMS(std::int64_t t) {
    // 3,725 seconds give 1 hour here and "02:05" from `GetTimeMS`, so "01:02:05".
    return Padded(t / hour) + ":" + GetTimeMS(t);
}

std::string GetTimeMS(std::int64_t t) {
    return Padded(t % hour / minute) + ":" + Padded(t % minute);
}

std::string GetTimeHM(std::int64_t t) {
    return Padded(t % day / hour) + ":" + Padded(t % hour / minute);
}

std::string GetTimeDHMS(std::int64_t t) {
    const std::string withinDay = GetTimeHMS(t % day);
    return t < day ? withinDay : fmt::format("{}d {}", t / day, withinDay);
}

std::string GetTimeD(std::int64_t t) {
    return Padded(t / day);
}

int GetTimeDay(std::int64_t t) {
    return Divide(t, day);
}

int GetTimeHour(std::int64_t t) {
    // The integer division has already dropped the fraction, without the single precision of
    // `Divide`.
    return TruncateToInt(t / hour);
}

int GetTimeMinute(std::int64_t t) {
    return Divide(t, minute);
}

std::string GetTimeYDHM(std::int64_t t) {
    // Anything under two minutes, zero and negative times included, reads as 1.
    const int minutes = std::max(GetTimeMinute(t), 1);
    const int hours = minutes / 60;
    const int days = hours / 24;
    if (minutes < 60)
        return LuaUtils::Format(LanguageId::alliance_members_online_time_minutes, {minutes});
    if (hours < 24)
        return LuaUtils::Format(LanguageId::alliance_members_online_time_hours, {hours});
    if (days < 365) return LuaUtils::Format(LanguageId::alliance_members_online_time_days, {days});
    // A year is a flat 365 days: 800 days give 2.
    return LuaUtils::Format(LanguageId::alliance_members_online_time_years, {days / 365});
}

std::string GetTimeDHM(std::int64_t t) {
    const auto ago = [](int number, std::string_view unit) {
        return fmt::format("{} {} {}", number, Word(unit), Word(LanguageId::id_ago));
    };
    // Unlike `GetTimeYDHM`, this lets 30 seconds read as 0 minutes.
    const int minutes = std::max(GetTimeMinute(t), 0);
    const int hours = Divide(minutes, 60);
    if (minutes < 60) return ago(minutes, LanguageId::id_minute);
    // 1,500 minutes are 25 hours, which give 1 day.
    return hours < 24 ? ago(hours, LanguageId::id_hour)
                      : ago(Divide(hours, 24), LanguageId::id_day);
}

std::string GetTimeWDHM(std::int64_t t) {
    // Each part is what the greater units leave over: 93,784 seconds give "01", "02" and "03", and
    // the last 4 seconds are dropped.
    return FormatPositional(Word(LanguageId::DayNum), {GetTimeD(t)}) +
           FormatPositional(Word(LanguageId::HourNum), {Padded(t % day / hour)}) +
           FormatPositional(Word(LanguageId::MinuteNum), {Padded(t % hour / minute)});
}

} // namespace tarnwick::GameUtils
