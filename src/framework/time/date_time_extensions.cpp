/*
 * Converts between calendar times and Unix timestamps, and numbers weeks. Conversions that take a
 * kind pass through GetTimestamp, which settles the offset from UTC. The current time is read from
 * the engine's clock, so a virtual clock governs it too.
 */
#include "framework/time/date_time_extensions.h"

#include <ctime>

#include "engine/core/engine.h"

namespace kivo {

using engine::DateTime;
using engine::TimeSpan;

// The C library works out the offset: mktime fills in tm_gmtoff, the seconds east of UTC, and a
// negative tm_isdst lets it decide whether summer time applies. Months count from 0 and years from
// 1900.
TimeSpan LocalOffsetAt(DateTime localTime) {
    std::tm fields{.tm_min = localTime.Minute(),
                   .tm_hour = localTime.Hour(),
                   .tm_mday = localTime.Day(),
                   .tm_mon = localTime.Month() - 1,
                   .tm_year = localTime.Year() - 1900,
                   .tm_isdst = -1};
    std::mktime(&fields);
    return TimeSpan::FromSeconds(static_cast<double>(fields.tm_gmtoff));
}

engine::DateTimeOffset GetTimestamp(DateTime time, DateTimeKind kind) {
    // A virtual clock shows UTC wherever the machine stands.
    const bool isUtc = kind == DateTimeKind::Utc || engine::Time().IsVirtual();
    return {time, isUtc ? TimeSpan{} : LocalOffsetAt(time)};
}

std::int64_t GetTimestampInSecond(DateTime time, DateTimeKind kind) {
    return GetTimestamp(time, kind).Utc().ToUnixSeconds();
}

DateTime ToDateTime(std::int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds);
}

std::int64_t GetCurrentTimestampInSecond() {
    return engine::Time().UtcNow().ToUnixSeconds();
}

std::int64_t GetCurrentTimestampInMilliSecond() {
    return engine::Time().UtcNow().ToUnixMilliseconds();
}

std::string ToFormatDateTime(DateTime time) {
    return time.ToString("dd/MM/yyyy");
}

int GetWeekIndexOfYear(DateTime time) {
    const int daysBeforeNewYear = static_cast<int>(DateTime(time.Year(), 1, 1).DayOfWeek());
    // In 2025, 1 January is a Wednesday, with 3 days of its week before it. The 4th gives (3 + 4 -
    // 1) / 7 + 1 = 1, and Sunday the 5th gives 2.
    return (daysBeforeNewYear + time.DayOfYear() - 1) / 7 + 1;
}

int GetWeekIndexFromStart(DateTime time) {
    return (time - DateTime()).Days() / 7;
}

int GetTotalWeeksOfMonth(int year, int month) {
    const DateTime lastDay(year, month, DateTime::DaysInMonth(year, month));
    // Weeks cut by the month's edges count as well: February 2025 runs from week 5 to week 9,
    // which makes 5.
    return GetWeekIndexOfYear(lastDay) - GetWeekIndexOfYear(DateTime(year, month, 1)) + 1;
}

double TimeUtils::LocalMilliSeconds() {
    return (engine::Time().UtcNow() - EpochTime).TotalMilliseconds();
}

double TimeUtils::LocalSeconds() {
    return (engine::Time().UtcNow() - EpochTime).TotalSeconds();
}

}  // namespace kivo
