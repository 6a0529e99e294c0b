/*
 * Advances the game and unscaled times once a frame and deals game time out in fixed steps.
 * BeginFrame adds the frame's game seconds to unstepped_, and BeginFixedStep takes them off a step
 * at a time. The call that returns false matters too: it ends the fixed steps, so that Delta gives
 * the frame's own length again.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

double Clock::Seconds(TimeBase base) const {
    if (base == TimeBase::Game) return game_;
    return base == TimeBase::Unscaled ? unscaled_ : unscaled_ + skipped_;
}

DateTime Clock::UtcNow() const {
    if (virtualStart_) return *virtualStart_ + TimeSpan::FromSeconds(Seconds(TimeBase::Real));
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0) + TimeSpan::FromSeconds(sinceEpoch.count());
}

DateTime Clock::Now() const {
    if (virtualStart_) return UtcNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return UtcNow() + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

void Clock::BeginFrame(double seconds) {
    std::erase_if(holders_, [](const Lifetime& holder) { return !holder.IsAlive(); });
    // At scale 1 a frame of 0.25 s moves game time by 0.1 s and unscaled time by 0.25 s.
    const double gameSeconds = holders_.empty() ? std::min(seconds, kLongestGameStep) * scale : 0;
    ++frame_;
    game_ += gameSeconds;
    unscaled_ += seconds;
    unstepped_ += gameSeconds;
    delta_ = static_cast<float>(gameSeconds);
    unscaledDelta_ = static_cast<float>(seconds);
}

bool Clock::BeginFixedStep() {
    isInFixedStep_ = unstepped_ >= kFixedStep;
    if (isInFixedStep_) unstepped_ -= kFixedStep;
    return isInFixedStep_;
}

}  // namespace engine
