#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace engine {
class Text;
}

/// Durations as display text. Unless a form shows days, whole days are dropped.
namespace kivo::FormatNumberHelper {

/// "3 hours ago".
std::string ConvertToTimeElapsed(std::int64_t totalSecond);
/// The same for the time from now, in UTC, until `endTime`.
std::string ConvertToTimeElapsed(engine::DateTime endTime);

// The two times are milliseconds. Once the end has passed these show zeros.
/// "01:02:03".
void SetTimeRemain(engine::Text& text, std::int64_t currentTime, std::int64_t endTime);
/// "25h:02m:03s".
void SetTimeRemainWithHHMMSS(engine::Text& text, std::int64_t currentTime, std::int64_t endTime);
/// "01d:01h:02m:03s", after `originString` unless the end has passed.
void SetTimeRemainWithDDHHMMSS(engine::Text& text, std::int64_t currentTime, std::int64_t endTime,
                               std::string_view originString = "");
/// "01:02:03" for that many seconds, after `originstring`.
void FormatNumberToMMHHDD(engine::Text& text, std::int64_t time, std::string_view originstring = "");

/// "01:02:05", "02:05" or "05" for that many seconds.
std::string ToTimeString(double time, std::string_view delimiter = ":", bool showZeroHour = false,
                         bool showZeroMinus = false);
/// The two largest units: "02m05s", "02m 05s", "02:05" or "02: 05".
std::string ToTimeString(engine::TimeSpan timeSpan, bool useSemiColon = false, bool space = false);
/// The largest unit: "2 days".
std::string ToShortTimeString(engine::TimeSpan timeSpan);

}  // namespace kivo::FormatNumberHelper
