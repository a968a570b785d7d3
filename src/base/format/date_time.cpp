/*
 * Does calendar arithmetic on a count of microseconds since 1970, and asks the C library to split
 * it into fields as if it were UTC. Local time is the same count shifted by the zone's offset, so
 * nothing in a value tells the two apart, and the caller must know which one it holds. New moments
 * pass through the private constructor, which checks the range.
 */
#include "base/format/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/clock.h"
#include "base/error.h"

namespace tarnwick {

using namespace std::chrono;

namespace {

constexpr std::string_view monthNames[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
constexpr std::string_view dayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

constexpr sys_days firstDay = 1y / January / 1;
// The first moment that is out of range.
constexpr sys_days endDay = 10000y / January / 1;

std::time_t WholeSeconds(sys_time<microseconds> moment) {
    // Rounds down, not towards zero: half a second before 1970 belongs to second -1, with a
    // fraction of +0.5.
    return floor<seconds>(moment).time_since_epoch().count();
}

std::tm Fields(sys_time<microseconds> moment) {
    const std::time_t time = WholeSeconds(moment);
    std::tm fields{};
    gmtime_r(&time, &fields);
    return fields;
}

} // namespace

DateTime::DateTime(Moment moment) : moment(moment) {
    if (moment < firstDay || moment >= endDay) throw Error("the date is out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{second, minute, hour, day, month - 1, year - 1900};
    *this = DateTime().AddSeconds(timegm(&fields));
    // `timegm` carries excess fields over instead of failing: February 30 in 2023 comes back as
    // March 2. Reading the fields again and comparing them finds this out.
    if (std::tuple(Year(), Month(), Day(), Hour(), Minute(), Second()) !=
        std::tuple(year, month, day, hour, minute, second)) {
        throw Error("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second);
    }
}

DateTime DateTime::UtcNow() {
    return DateTime(floor<microseconds>(Clock::Instance().WallTime()));
}

DateTime DateTime::ToLocal() const {
    const std::time_t time = WholeSeconds(moment);
    std::tm local{};
    // `localtime_r` need not load the time zone by itself.
    tzset();
    localtime_r(&time, &local);
    // Two hours east of Greenwich the offset is 7200. Adding it keeps the microseconds, which
    // `local` has lost.
    return AddSeconds(local.tm_gmtoff);
}

DateTime DateTime::ToUtc() const {
    std::tm local = Fields(moment);
    // Lets `mktime` find out whether summer time holds on that date.
    local.tm_isdst = -1;
    // `mktime` reads the fields as local time. For 12:00 two hours east it gives 10:00 UTC, so the
    // difference is -7200 seconds.
    return AddSeconds(std::mktime(&local) - WholeSeconds(moment));
}

DateTime DateTime::AddSeconds(double count) const {
    const duration<double> span(count);
    // Written as a negation so that NaN is refused too. The check comes before the conversion to
    // whole numbers, which a huge count would overflow.
    if (!(std::abs(count) < seconds(endDay - firstDay).count())) {
        throw Error("{} seconds lead out of the range of dates", count);
    }
    const auto whole = floor<seconds>(span);
    // Only the part below a second is rounded, so a long span does not cost precision: -0.25 is
    // split into -1 and 0.75.
    return DateTime(moment + whole + round<microseconds>(span - whole));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return duration<double>(moment - earlier.moment).count();
}

DateTime DateTime::Date() const {
    return DateTime(floor<days>(moment));
}

int DateTime::Year() const {
    return Fields(moment).tm_year + 1900;
}

int DateTime::Month() const {
    return Fields(moment).tm_mon + 1;
}

int DateTime::Day() const {
    return Fields(moment).tm_mday;
}

int DateTime::Hour() const {
    return Fields(moment).tm_hour;
}

int DateTime::Minute() const {
    return Fields(moment).tm_min;
}

int DateTime::Second() const {
    return Fields(moment).tm_sec;
}

int DateTime::Weekday() const {
    return Fields(moment).tm_wday;
}

std::string DateTime::Format(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        const char letter = format[0];
        std::size_t length = 0;
        if (letter == '\'' || letter == '"') {
            // A missing quote gives `npos`, which wraps to 0 when 1 is added. For 'at' the length
            // is 4, and the two letters between the quotes are copied.
            length = format.find(letter, 1) + 1;
            if (length == 0) throw Error("a quote is left open in the date format at {}", format);
            text += format.substr(1, length - 2);
        } else if (letter == '\\') {
            // A backslash at the very end has nothing to copy and is dropped.
            length = std::min<std::size_t>(2, format.size());
            text += format.substr(1, 1);
        } else {
            // A run that reaches the end of the format gives `npos`, hence the minimum.
            length = std::min(format.find_first_not_of(letter), format.size());
            text += FormatField(letter, length);
        }
        format.remove_prefix(length);
    }
    return text;
}

std::string DateTime::FormatField(char letter, std::size_t length) const {
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, length); };
    const auto named = [&](std::string_view name) {
        // Three letters give the short name, "Jan"; four or more give the full one.
        return std::string(length == 3 ? name.substr(0, 3) : name);
    };
    const microseconds fraction = moment - floor<seconds>(moment);
    switch (letter) {
        case 'y': return padded(length <= 2 ? Year() % 100 : Year());
        case 'M': return length <= 2 ? padded(Month()) : named(monthNames[Month() - 1]);
        case 'd': return length <= 2 ? padded(Day()) : named(dayNames[Weekday()]);
        case 'H': return padded(Hour());
        // Hours 0 and 12 both give 12, and 13 gives 24 % 12 + 1 = 1.
        case 'h': return padded((Hour() + 11) % 12 + 1);
        case 'm': return padded(Minute());
        case 's': return padded(Second());
        // Seven digits at most, the last one being 0. Digits are cut, not rounded: 45678
        // microseconds give "0456780", of which "fff" keeps "045".
        case 'f': return fmt::format("{:06}0", fraction.count()).substr(0, length);
        case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, length);
        default: return std::string(length, letter);
    }
}

} // namespace tarnwick
