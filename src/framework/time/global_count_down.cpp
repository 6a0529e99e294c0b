/*
 * Stores when the countdown began and how long it lasts, so nothing has to run each frame and
 * TimeLeft works out the rest on demand. Starting again overwrites the one shared record.
 */
#include "framework/time/global_count_down.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace kivo::GlobalCountDown {
namespace {

struct CountDown {
    engine::DateTime timeStarted;
    engine::TimeSpan totalTime;
};

}  // namespace

void StartCountDown(engine::TimeSpan time) {
    engine::System<CountDown>() = {engine::Time().UtcNow(), time};
}

engine::TimeSpan TimeLeft() {
    const auto& [timeStarted, totalTime] = engine::System<CountDown>();
    // Ten minutes, read after twelve, give zero.
    return std::max(totalTime - (engine::Time().UtcNow() - timeStarted), engine::TimeSpan());
}

std::int64_t CurrentTimeMillis() {
    return static_cast<std::int64_t>(
        (engine::Time().UtcNow() - engine::DateTime::FromUnixSeconds(0)).TotalMilliseconds());
}

std::int64_t CurrentTimeSecond() {
    return CurrentTimeMillis() / 1000;
}

}  // namespace kivo::GlobalCountDown
