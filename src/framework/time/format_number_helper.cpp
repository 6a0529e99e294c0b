/*
 * Turns durations into display text. The label setters, apart from their prefixes and units, share
 * Remaining, which stops at zero, while the string functions pick their units by the size of the
 * span. Hours(), Minutes() and Seconds() are the parts left over from the next larger unit,
 * whereas the Total forms measure the whole span.
 */
#include "framework/time/format_number_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"

namespace kivo::FormatNumberHelper {
namespace {

using engine::TimeSpan;

// The caller decides on the singular, because the callers judge it differently: one by the exact
// total, the other by the whole count.
std::string Counted(int count, std::string_view unit, bool isSingular) {
    return fmt::format("{} {}{}", count, unit, isSingular ? "" : "s");
}

TimeSpan Remaining(std::int64_t currentTime, std::int64_t endTime) {
    return TimeSpan::FromMilliseconds(static_cast<double>(std::max<std::int64_t>(endTime - currentTime, 0)));
}

std::string AsClock(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace

std::string ConvertToTimeElapsed(std::int64_t totalSecond) {
    const auto ago = [](int count, std::string_view unit, double total) {
        // Singular while the exact total lies between 0 and 2, both excluded. So 90 seconds, or
        // 1.5 minutes, give "1 minute ago", 120 give "2 minutes ago" and 0 gives "0 minutes ago".
        return Counted(count, unit, std::abs(total - 1) < 1) + " ago";
    };
    const TimeSpan span = TimeSpan::FromSeconds(static_cast<double>(totalSecond));
    if (span.TotalHours() < 1) return ago(span.Minutes(), "minute", span.TotalMinutes());
    if (span.TotalHours() < 24) return ago(span.Hours(), "hour", span.TotalHours());
    return ago(span.Days(), "day", span.TotalDays());
}

std::string ConvertToTimeElapsed(engine::DateTime endTime) {
    return ConvertToTimeElapsed(
        static_cast<std::int64_t>((endTime - engine::Time().UtcNow()).TotalSeconds()));
}

void SetTimeRemain(engine::Text& text, std::int64_t currentTime, std::int64_t endTime) {
    text.text = AsClock(Remaining(currentTime, endTime));
}

void SetTimeRemainWithHHMMSS(engine::Text& text, std::int64_t currentTime, std::int64_t endTime) {
    const TimeSpan span = Remaining(currentTime, endTime);
    // Days are folded into the hours: 90,123,000 ms is 1 day, 1 hour, 2 minutes and 3 seconds,
    // shown as "25h:02m:03s".
    text.text =
        fmt::format("{:02}h:{:02}m:{:02}s", span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds());
}

void SetTimeRemainWithDDHHMMSS(engine::Text& text, std::int64_t currentTime, std::int64_t endTime,
                               std::string_view originString) {
    const TimeSpan span = Remaining(currentTime, endTime);
    // The comparison is strict, so at the very moment of the end the prefix still stands before
    // the zeros.
    text.text = fmt::format("{}{:02}d:{:02}h:{:02}m:{:02}s", endTime < currentTime ? "" : originString,
                            span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

void FormatNumberToMMHHDD(engine::Text& text, std::int64_t time, std::string_view originstring) {
    // Seconds become milliseconds counted from 0, which also turns a negative time into zeros.
    text.text = std::string(originstring) + AsClock(Remaining(0, time * 1000));
}

std::string ToTimeString(double time, std::string_view delimiter, bool showZeroHour, bool showZeroMinus) {
    const TimeSpan span = TimeSpan::FromSeconds(time);
    const bool showsHours = span.Hours() > 0 || showZeroHour;
    std::string text = fmt::format("{:02}", span.Seconds());
    // The text grows from the right. Minutes must appear whenever hours do, even as zero: 3605
    // seconds give "01:00:05", 65 give "01:05" and 5 give "05".
    if (showsHours || span.Minutes() > 0 || showZeroMinus)
        text = fmt::format("{:02}{}{}", span.Minutes(), delimiter, text);
    return showsHours ? fmt::format("{:02}{}{}", span.Hours(), delimiter, text) : text;
}

std::string ToTimeString(TimeSpan timeSpan, bool useSemiColon, bool space) {
    const auto pair = [&](int major, const char* majorUnit, int minor, const char* minorUnit) {
        // The colon replaces the larger unit's letter, and the smaller one then has none. For 26
        // hours the forms are "01d02h", "01d 02h", "01:02" and "01: 02".
        return fmt::format("{:02}{}{}{:02}{}", std::abs(major), useSemiColon ? ":" : majorUnit,
                           space ? " " : "", std::abs(minor), useSemiColon ? "" : minorUnit);
    };
    if (timeSpan.Days() >= 1) return pair(timeSpan.Days(), "d", timeSpan.Hours(), "h");
    if (timeSpan.Hours() >= 1) return pair(timeSpan.Hours(), "h", timeSpan.Minutes(), "m");
    return pair(timeSpan.Minutes(), "m", timeSpan.Seconds(), "s");
}

std::string ToShortTimeString(TimeSpan timeSpan) {
    // Smaller units are cut off, not rounded: 47 hours give "1 day". Zero counts as singular here,
    // so an empty span gives "0 second".
    const auto counted = [](int count, std::string_view unit) { return Counted(count, unit, count < 2); };
    if (timeSpan.Days() != 0) return counted(timeSpan.Days(), "day");
    if (timeSpan.Hours() != 0) return counted(timeSpan.Hours(), "hour");
    if (timeSpan.Minutes() != 0) return counted(timeSpan.Minutes(), "minute");
    return counted(timeSpan.Seconds(), "second");
}

}  // namespace kivo::FormatNumberHelper
