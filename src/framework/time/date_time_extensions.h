#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

// Weeks start on Sunday, and the first week of a year is the one that holds the first of January.

namespace kivo {

/// A `DateTime` does not say which clock it was read from, so the caller does.
enum class DateTimeKind { Local, Utc };

/// How far the device's zone is ahead of UTC when its clock shows `localTime`.
engine::TimeSpan LocalOffsetAt(engine::DateTime localTime);

engine::DateTimeOffset GetTimestamp(engine::DateTime time, DateTimeKind kind = DateTimeKind::Local);
std::int64_t GetTimestampInSecond(engine::DateTime time, DateTimeKind kind = DateTimeKind::Local);
/// In UTC. Throws `OutOfRangeError` outside the years 1 to 9999.
engine::DateTime ToDateTime(std::int64_t unixSeconds);
std::int64_t GetCurrentTimestampInSecond();
std::int64_t GetCurrentTimestampInMilliSecond();

/// "dd/MM/yyyy".
std::string ToFormatDateTime(engine::DateTime time);
/// From 1.
int GetWeekIndexOfYear(engine::DateTime time);
/// Whole weeks since the start of year 1.
int GetWeekIndexFromStart(engine::DateTime time);
int GetTotalWeeksOfMonth(int year, int month);

namespace TimeUtils {

inline const engine::DateTime EpochTime(1970, 1, 1);

/// Since `EpochTime`; despite their names, by the UTC clock.
double LocalMilliSeconds();
double LocalSeconds();

}  // namespace TimeUtils
}  // namespace kivo
