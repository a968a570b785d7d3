/*
 * Checks positional formatting, dates and the order of texts for readers, mostly through tables of
 * input and expected text. The date tests move the fixture's clock or build dates directly, and
 * one of them changes the process's time zone for its duration.
 */
#include "base/clock.h"
#include "base/format/collation.h"
#include "base/format/date_time.h"
#include "base/format/positional.h"
#include "base/scope_exit.h"
#include "support/base/base_fixture.h"

namespace tarnwick {

using Format = BaseFixture;

TEST_F(Format, FillsPlaceholders) {
    // Widths count characters, not bytes, so "é" gets two spaces to fill three places. Rounding
    // follows the decimal digits as written, with halves away from zero: 1.005 gives 1.01 although
    // the nearest double lies just below it, and -2.5 gives -3. A result that rounds to zero loses
    // its minus sign.
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {
        {"{1}{0}{1}", "é", "|é|"},
        {"{{{0}}} {{0}}", 7, "{7} {0}"},
        {"{0,3}{1}{0,-3}{1}", "é", "  é|é  |"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 100000.0, "100000"},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0:F2}", 1.005, "1.01"},
        {"{0:F2}", 99.999f, "100.00"},
        {"{0:F2}", -0.001, "0.00"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F2}", "text", "text"},
        {"{0:F2}", -INFINITY, "-Infinity"},
        {"{0:0.0}", 0.35f, "0.4"},
        {"{0:00.##}", 1.5, "01.5"},
        {"{0:N0} {0:#,##0}", -123456, "-123,456 -123,456"},
        {"{0:D3} {0:X2} {0:x}", 10.0, "010 0A a"},
    };
    for (const auto& [format, value, text] : cases) {
        EXPECT_EQ(FormatPositional(format, {value, "|"}), text) << format;
    }
}

TEST_F(Format, RefusesMalformedFormats) {
    for (auto format : {"{", "}", "{0", "{}", "{a}", "{1}", "{-1}", "{0,}", "{0:Q}", "{0:D}",
                        "{0:F9999}", "{0,999999999}"}) {
        // With a single argument, index 1 is already out of range.
        EXPECT_ANY_THROW(FormatPositional(format, {1.5})) << format;
    }
}

TEST_F(Format, WritesDates) {
    // The step is 1 hour, 2 minutes and 3.04567 seconds, which takes the clock from noon to
    // 13:02:03. The fraction is cut, not rounded: four places give 0456.
    Clock::Instance().Advance(3723.04567);
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-15 13:02:03"},
        {"yyyyMMddHHmmssffff", "202403151302030456"},
        {"M/d/yy h:m tt", "3/15/24 1:2 PM"},
        {"ddd, MMMM d 'at' H\\h", "Fri, March 15 at 13h"},
        {"M月d日", "3月15日"}};
    for (auto [format, text] : cases) EXPECT_EQ(DateTime::UtcNow().Format(format), text);
}

TEST_F(Format, DatesCountAcrossDaysAndStayInRange) {
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddSeconds(3600), DateTime(2024, 2, 29));
    // Half a second before the epoch belongs to the day before, so the division into days must
    // round down, not toward zero.
    EXPECT_EQ(DateTime().AddSeconds(-0.5).Date(), DateTime(1969, 12, 31));
    // This difference does not fit in a signed 32-bit integer.
    EXPECT_EQ(DateTime(2040, 1, 1).SecondsSince({}), 2'208'988'800);
    EXPECT_ANY_THROW(DateTime(2023, 2, 29));
    // 3e11 seconds lead past the year 9999 and -1e11 before the year 1. NaN fails every ordered
    // comparison, so a range check has to be written to catch it.
    for (double seconds : {3e11, -1e11, 1e300, double(NAN)}) {
        EXPECT_ANY_THROW(DateTime().AddSeconds(seconds)) << seconds;
    }
}

TEST_F(Format, LocalTimeFollowsDaylightSaving) {
    setenv("TZ", "Europe/Berlin", 1);
    // The zone belongs to the whole process and would otherwise reach later tests.
    const ScopeExit restore = [] { unsetenv("TZ"); };
    // Berlin is one hour ahead of UTC in January and two in July, so noon becomes 13 and 14
    // o'clock.
    for (auto [month, hour] : {std::pair(1, 13), {7, 14}}) {
        EXPECT_EQ(DateTime(2024, month, 1, 12).ToLocal(), DateTime(2024, month, 1, hour));
        EXPECT_EQ(DateTime(2024, month, 1, hour).ToUtc(), DateTime(2024, month, 1, 12));
    }
}

// By bytes, "B" comes before "a", and "é" comes after "f" because its UTF-8 form starts with 0xC3.
TEST_F(Format, ReadersOrderIsNotByteOrder) {
    EXPECT_TRUE(CompareForReaders("apple", "Banana") < 0);
    EXPECT_TRUE(CompareForReaders("fig", "éclair") > 0);
    EXPECT_TRUE(CompareForReaders("", "") == 0);
}

} // namespace tarnwick
