#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

/// One countdown for the whole run, and the time since 1970, by the wall clock.
namespace kivo::GlobalCountDown {

void StartCountDown(engine::TimeSpan time);
/// Never negative.
engine::TimeSpan TimeLeft();

std::int64_t CurrentTimeMillis();
std::int64_t CurrentTimeSecond();

}  // namespace kivo::GlobalCountDown
