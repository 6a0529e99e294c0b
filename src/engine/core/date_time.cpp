/*
 * Reads, writes and computes time spans and dates held as counts of ticks, which for dates start
 * at the first moment of year 1. Reading goes through a Scanner that uses up the text and gathers
 * failures in a flag, so the scanning functions run on after an error and each Parse judges the
 * result at the end. Writing goes through Expand, which hands each run of a pattern letter to a
 * callback. Calendar fields are not stored but worked out from the ticks by std::chrono.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// The first of January of year 1 is day 0, which makes the first of January 1970 day 719,162.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kSecondsBeforeUnixEpoch = kDaysBeforeUnixEpoch * 86'400;
// The last tick of the year 9999: the years 1 to 9999 have 3,652,059 days.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kFractionDigits = 7;

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool IsDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

bool IsTimeOfDay(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::int64_t TicksOf(std::int64_t hour, std::int64_t minute, std::int64_t second) {
    return (hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

// Always seven digits: 1,500,000 ticks, or 0.15 s, give "1500000". The sign is dropped after the
// remainder is taken, because the smallest 64-bit value has no positive counterpart.
std::string FractionOf(std::int64_t ticks) {
    return fmt::format("{:07}", std::abs(ticks % TimeSpan::kTicksPerSecond));
}

// `width` is a minimum; a longer number is written in full.
std::string Padded(int number, std::size_t width) {
    return fmt::format("{:0{}}", std::abs(number), width);
}

/// Replaces each run of one letter in `pattern` by `field(letter, length)`.
std::string Expand(std::string_view pattern, const auto& field) {
    std::string text;
    while (!pattern.empty()) {
        // A backslash at the very end has nothing to escape and is written as itself.
        if (pattern[0] == '\\' && pattern.size() > 1) {
            text += pattern[1];
            pattern.remove_prefix(2);
            continue;
        }
        // A run that reaches the end of the pattern makes the search return npos, which min turns
        // into the remaining length. "yyyy-MM" splits into "yyyy", "-" and "MM".
        const std::size_t length = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += field(pattern[0], length);
        pattern.remove_prefix(length);
    }
    return text;
}

/// Reads a text from left to right, and remembers whether anything required was missing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(Trim(text)) {}

    bool AtEnd() const { return rest_.empty(); }
    // Text left over is a failure too.
    bool Succeeded() const { return isValid_ && AtEnd(); }
    void Require(bool condition) { isValid_ = isValid_ && condition; }
    std::size_t DigitsAhead() const { return std::min(rest_.find_first_not_of("0123456789"), rest_.size()); }

    // Consumes nothing unless the whole word matches, so callers can try one alternative after
    // another.
    bool Skip(std::string_view word) {
        if (!EqualsIgnoreCase(rest_.substr(0, word.size()), word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    // Takes at most `maxDigits` and leaves further digits unread. Without a digit it records a
    // failure and returns 0. Callers ask for eight digits at most, which an int can hold.
    int Number(std::size_t maxDigits) {
        const std::size_t length = std::min(DigitsAhead(), maxDigits);
        Require(length > 0);
        int number = 0;
        for (const char digit : rest_.substr(0, length)) number = number * 10 + (digit - '0');
        rest_.remove_prefix(length);
        return number;
    }

    /// The ticks of ":mm[:ss[.f]]" added to `hour`.
    std::int64_t RestOfTime(int hour) {
        Require(Skip(":"));
        const int minute = Number(2);
        const bool hasSeconds = Skip(":");
        const int second = hasSeconds ? Number(2) : 0;
        Require(IsTimeOfDay(hour, minute, second));
        return TicksOf(hour, minute, second) + (hasSeconds && Skip(".") ? Fraction() : 0);
    }

private:
    // Scales what it reads to ticks: ".5" reads 5 and multiplies by ten six times, giving
    // 5,000,000. Digits after the seventh are dropped, not rounded.
    int Fraction() {
        const std::size_t digits = DigitsAhead();
        int ticks = Number(kFractionDigits);
        for (std::size_t i = digits; i < kFractionDigits; ++i) ticks *= 10;
        rest_.remove_prefix(DigitsAhead());
        return ticks;
    }

    std::string_view rest_;
    bool isValid_ = true;
};

DateTime ScanDate(Scanner& scanner) {
    // Four leading digits mean that the year comes first; otherwise the order is month, day, year.
    const bool isYearFirst = scanner.DigitsAhead() == 4;
    const int first = scanner.Number(4);
    scanner.Require(scanner.Skip("-") || scanner.Skip("/"));
    const int second = scanner.Number(2);
    scanner.Require(scanner.Skip("-") || scanner.Skip("/"));
    const int third = scanner.Number(4);
    const auto [year, month, day] =
        isYearFirst ? std::array{first, second, third} : std::array{third, first, second};
    scanner.Require(IsDate(year, month, day));
    // The constructor throws on an impossible date, so a bad one becomes the default date, with
    // the failure already recorded.
    return IsDate(year, month, day) ? DateTime(year, month, day) : DateTime();
}

std::int64_t ScanTimeOfDay(Scanner& scanner) {
    // The remainder makes hour 12 count as 0: 12:30 AM becomes 00:30, and 12:30 PM becomes 00:30
    // plus twelve hours.
    const std::int64_t ticks = scanner.RestOfTime(scanner.Number(2));
    const std::int64_t noon = 12 * TimeSpan::kTicksPerHour;
    scanner.Skip(" ");
    if (scanner.Skip("AM")) return ticks % noon;
    if (scanner.Skip("PM")) return ticks % noon + noon;
    return ticks;
}

// Returns how far the zone is ahead of UTC, in ticks, and 0 if none is given. "+05:30", "+0530"
// and "+05" are all accepted.
std::int64_t ScanZone(Scanner& scanner) {
    scanner.Skip(" ");
    if (scanner.AtEnd() || scanner.Skip("Z")) return 0;
    const bool isBehind = scanner.Skip("-");
    scanner.Require(isBehind || scanner.Skip("+"));
    const int hours = scanner.Number(2);
    scanner.Skip(":");
    const int minutes = scanner.AtEnd() ? 0 : scanner.Number(2);
    scanner.Require(hours <= 14 && minutes < 60);
    return TicksOf(hours, minutes, 0) * (isBehind ? -1 : 1);
}

}  // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    // Kept apart from the number, since "-00:30" starts with a zero that could not carry the sign.
    const int sign = scanner.Skip("-") ? -1 : 1;
    std::int64_t days = 0;
    std::int64_t time = 0;
    // What follows decides the meaning: "3" is three days, "3.04:00" three days and four hours,
    // "04:00" four hours.
    const int first = scanner.Number(8);
    if (scanner.AtEnd()) {
        days = first;
    } else if (scanner.Skip(".")) {
        days = first;
        time = scanner.RestOfTime(scanner.Number(2));
    } else {
        time = scanner.RestOfTime(first);
    }
    std::int64_t ticks = 0;
    // Eight digits of days can exceed 64 bits, which hold about 10.6 million days.
    if (!scanner.Succeeded() || __builtin_mul_overflow(sign * days, kTicksPerDay, &ticks) ||
        __builtin_add_overflow(ticks, sign * time, &ticks)) {
        return std::nullopt;
    }
    return FromTicks(ticks);
}

std::string TimeSpan::ToString() const {
    // The sign is added here because patterns write magnitudes only. Minus 90 minutes gives
    // "-01:30:00".
    return (ticks_ < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
           (ticks_ % kTicksPerSecond != 0 ? "." + FractionOf(ticks_) : "");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    return Expand(pattern, [this](char letter, std::size_t length) {
        switch (letter) {
            case 'd': return Padded(Days(), length);
            case 'h': return Padded(Hours(), length);
            case 'm': return Padded(Minutes(), length);
            case 's': return Padded(Seconds(), length);
            case 'f': return FractionOf(ticks_).substr(0, length);
            default: return std::string(length, letter);
        }
    });
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    if (__builtin_add_overflow(ticks_, other.ticks_, &other.ticks_))
        throw OutOfRangeError("Time span too long");
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    if (__builtin_sub_overflow(ticks_, other.ticks_, &other.ticks_))
        throw OutOfRangeError("Time span too long");
    return other;
}

TimeSpan TimeSpan::operator*(double factor) const {
    const double ticks = static_cast<double>(ticks_) * factor;
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(std::abs(ticks) < 0x1p63)) throw OutOfRangeError("Time span too long");
    return FromTicks(std::llround(ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Must come first: chrono would quietly turn 30 February into a day in March.
    if (!IsDate(year, month, day) || !IsTimeOfDay(hour, minute, second)) {
        throw OutOfRangeError("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    ticks_ = (date.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay +
             TicksOf(hour, minute, second);
}

// The header's date arithmetic ends here, so its results are held to the same range.
DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw OutOfRangeError("The date lies outside the years 1 to 9999");
    DateTime time;
    time.ticks_ = ticks;
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The clamp keeps the product inside 64 bits, and a bad count still out of range.
    const std::int64_t limit = kMaxTicks / TimeSpan::kTicksPerSecond;
    return FromTicks((std::clamp(seconds, -limit, limit) + kSecondsBeforeUnixEpoch) *
                     TimeSpan::kTicksPerSecond);
}

DateTime DateTime::Max() {
    return FromTicks(kMaxTicks);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw OutOfRangeError("No such month: {}", month);
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Takes the zone into account: 01:00 at "+02:00" becomes 23:00 of the day before.
    const auto parsed = DateTimeOffset::Parse(text);
    return parsed ? std::optional(parsed->Utc()) : std::nullopt;
}

std::string DateTime::ToString() const {
    std::string fraction = "." + FractionOf(ticks_);
    // Strips trailing zeros, and the point if nothing else is left: ".5000000" becomes ".5". For
    // ".0000000" the search returns npos, and npos + 1 is 0, so everything is erased.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return ToString("yyyy-MM-ddTHH:mm:ss") + fraction;
}

std::string DateTime::ToString(std::string_view pattern) const {
    return Expand(pattern, [this](char letter, std::size_t length) {
        switch (letter) {
            // One or two letters give the year within its century: 2024 is "24" for "yy" and
            // "2024" for "yyyy".
            case 'y': return Padded(length <= 2 ? Year() % 100 : Year(), length);
            case 'M': return Padded(Month(), length);
            case 'd': return Padded(Day(), length);
            case 'H': return Padded(Hour(), length);
            // Maps 0 to 12, 12 to 12 and 13 to 1.
            case 'h': return Padded((Hour() + 11) % 12 + 1, length);
            case 'm': return Padded(Minute(), length);
            case 's': return Padded(Second(), length);
            case 'f': return FractionOf(ticks_).substr(0, length);
            case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, length);
            default: return std::string(length, letter);
        }
    });
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Date ticks are never negative, so dividing before subtracting rounds down even before 1970:
    // half a second before the epoch gives -1, not 0.
    return ticks_ / TimeSpan::kTicksPerSecond - kSecondsBeforeUnixEpoch;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ticks_ / TimeSpan::kTicksPerMillisecond - kSecondsBeforeUnixEpoch * 1000;
}

int DateTime::Year() const {
    return int{CalendarDate(ticks_).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{CalendarDate(ticks_).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{CalendarDate(ticks_).day()});
}

int DateTime::DayOfYear() const {
    // For the first of February, 31 whole days have passed, so the result is 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // Both chrono's encoding and the enumeration count from Sunday as 0, so the enumerators must
    // keep their order.
    return static_cast<engine::DayOfWeek>(chrono::weekday(CalendarDate(ticks_)).c_encoding());
}

std::optional<DateTimeOffset> DateTimeOffset::Parse(std::string_view text) {
    Scanner scanner(text);
    std::int64_t ticks = ScanDate(scanner).Ticks();
    if (scanner.Skip("T") || scanner.Skip(" ")) ticks += ScanTimeOfDay(scanner);
    const std::int64_t offset = ScanZone(scanner);
    // The clock reading itself is in range once scanning succeeds, but the offset can push the
    // moment out, as with midnight on the first day of year 1 at "+01:00".
    if (!scanner.Succeeded() || ticks - offset < 0 || ticks - offset > kMaxTicks) return std::nullopt;
    return DateTimeOffset{DateTime::FromTicks(ticks), TimeSpan::FromTicks(offset)};
}

std::string DateTimeOffset::ToString() const {
    // The pattern drops the sign, so it is written separately; a zero offset gives "+00:00".
    return clock.ToString() + (offset < TimeSpan{} ? "-" : "+") + offset.ToString("hh:mm");
}

}  // namespace engine
