#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time in ticks of 100 ns. Leaving the 64-bit range throws `OutOfRangeError`.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.ticks_ = ticks;
        return span;
    }
    static TimeSpan FromMilliseconds(double count) { return FromTicks(kTicksPerMillisecond) * count; }
    static TimeSpan FromSeconds(double count) { return FromTicks(kTicksPerSecond) * count; }
    static TimeSpan FromMinutes(double count) { return FromTicks(kTicksPerMinute) * count; }
    static TimeSpan FromHours(double count) { return FromTicks(kTicksPerHour) * count; }
    static TimeSpan FromDays(double count) { return FromTicks(kTicksPerDay) * count; }

    /// Reads "[-][d.]hh:mm[:ss[.f]]", or a whole number of days.
    static std::optional<TimeSpan> Parse(std::string_view text);
    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// Writes the magnitude by a pattern of d, h, m, s and f, as in "hh:mm:ss".
    std::string ToString(std::string_view pattern) const;

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator*(double factor) const;
    TimeSpan operator-() const { return TimeSpan{} - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A Gregorian date and time of day, in no particular zone; by default the first moment of year 1.
/// Leaving the years 1 to 9999 throws `OutOfRangeError`.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime Max();
    static int DaysInMonth(int year, int month);

    /// Reads "yyyy-MM-dd", "yyyy/MM/dd" or "MM/dd/yyyy", then optionally 'T' or a blank, "HH:mm[:ss[.f]]",
    /// "AM" or "PM", and a zone ('Z' or "+hh:mm"). A text with a zone gives its moment in UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    /// ISO 8601: "yyyy-MM-ddTHH:mm:ss[.f]".
    std::string ToString() const;
    /// Writes by a pattern of y, M, d, H, h, m, s, f and t, as in "MM/dd/yyyy HH:mm:ss". Other characters,
    /// and any after a backslash, stand for themselves.
    std::string ToString(std::string_view pattern) const;

    std::int64_t Ticks() const { return ticks_; }
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// 1 on the first of January.
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }

    DateTime operator+(TimeSpan span) const {
        return FromTicks((TimeSpan::FromTicks(ticks_) + span).Ticks());
    }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

/// What a clock showed, and how far ahead of UTC that clock is. Equal when the moments are.
struct DateTimeOffset {
    DateTime clock;
    TimeSpan offset;

    /// Reads what `DateTime::Parse` does; a text without a zone is in UTC.
    static std::optional<DateTimeOffset> Parse(std::string_view text);
    /// "yyyy-MM-ddTHH:mm:ss[.f]+hh:mm".
    std::string ToString() const;

    DateTime Utc() const { return clock - offset; }
    bool operator==(const DateTimeOffset& other) const {
        return clock - other.clock == offset - other.offset;
    }
};

}  // namespace engine

template <>
struct std::hash<engine::TimeSpan> {
    std::size_t operator()(engine::TimeSpan span) const { return std::hash<std::int64_t>{}(span.Ticks()); }
};

template <>
struct std::hash<engine::DateTime> {
    std::size_t operator()(engine::DateTime time) const { return std::hash<std::int64_t>{}(time.Ticks()); }
};
