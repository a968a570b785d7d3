#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tarnwick {

/// A date and a time of day as a calendar and a clock show them, to the microsecond. It does not
/// know its time zone, so its days all have 24 hours. Whatever would leave the years 1 to 9999
/// throws.
class DateTime {
public:
    /// 1970-01-01 00:00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UtcNow();
    static DateTime LocalNow() { return UtcNow().ToLocal(); }

    /// From UTC to the device's time zone, and back.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    /// The midnight at which the day began.
    DateTime Date() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// 0 for Sunday to 6 for Saturday.
    int Weekday() const;

    /// Runs of these letters stand for fields, padded to the length of the run: y, M, d, H, h (of
    /// 12), m, s, f (fraction of the second), t (AM or PM). "yy" is the year in its century; "MMM",
    /// "MMMM", "ddd" and "dddd" are English names. Anything else is copied, as is a letter in
    /// quotes or after a backslash.
    std::string Format(std::string_view format) const;

    auto operator<=>(const DateTime&) const = default;

private:
    using Moment = std::chrono::sys_time<std::chrono::microseconds>;

    explicit DateTime(Moment moment);
    std::string FormatField(char letter, std::size_t length) const;

    Moment moment;
};

} // namespace tarnwick
