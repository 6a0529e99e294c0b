/*
 * Runs one countdown at a time as a coroutine on unscaled time. CountDown stores the value and the
 * callbacks, then starts Tick with a renewed lifetime, which tells the current run from those it
 * replaced. The focus signal subtracts the time spent away and either restarts Tick or finishes.
 */
#include "framework/time/auto_cooldown_timer.h"

#include "engine/core/engine.h"
#include "framework/application/application_signals.h"
#include "framework/signals/signal_bus.h"

namespace kivo {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// The limits are exclusive: 3601 seconds tick by the minute, but 3600 by the second.
int GetCycleByTime(std::int64_t seconds) {
    if (seconds > AutoCooldownTimer::MIN_DAYS * kDay) return kDay;
    if (seconds > AutoCooldownTimer::MIN_HOURS * kHour) return kHour;
    return seconds > AutoCooldownTimer::MIN_MINUTES * kMinute ? kMinute : 1;
}

}  // namespace

AutoCooldownTimer::AutoCooldownTimer(SignalBus& signalBus) {
    // Ended at once, so that a focus signal before the first CountDown is ignored.
    counting_.End();
    signalBus.Subscribe<UpdateTimeAfterFocusSignal>({this, &AutoCooldownTimer::OnUpdateTimeAfterFocus});
}

engine::IDisposable& AutoCooldownTimer::CountDown(std::int64_t cooldownTime,
                                                  engine::Callback<std::int64_t> onEveryCycle,
                                                  engine::Callback<> onComplete) {
    currentCooldownTime_ = cooldownTime;
    onEveryCycle_ = std::move(onEveryCycle);
    onComplete_ = std::move(onComplete);
    Tick(counting_.Renew());
    return *this;
}

void AutoCooldownTimer::Dispose() {
    onEveryCycle_ = {};
    onComplete_ = {};
    counting_.End();
}

engine::Task<> AutoCooldownTimer::Tick(engine::Lifetime counting) {
    int period = GetCycleByTime(currentCooldownTime_);
    // Against fixed deadlines, so that the frames' rounding does not add up.
    for (double due = engine::Time().Seconds(engine::TimeBase::Unscaled) + period;; due += period) {
        co_await engine::Delay(due - engine::Time().Seconds(engine::TimeBase::Unscaled),
                               engine::TimeBase::Unscaled);
        onEveryCycle_(currentCooldownTime_);
        // The callback may have disposed of the timer or started another countdown, so the count
        // is not touched before this check.
        if (!counting.IsAlive()) co_return;
        if (currentCooldownTime_ <= 0) co_return Finish();
        const int fitting = GetCycleByTime(currentCooldownTime_);
        // A tick that changes the period takes nothing off. From 3660 the first tick reports 3660
        // and leaves 3600; the next reports 3600 and only switches to seconds; one second later
        // 3600 is reported again and becomes 3599.
        if (std::exchange(period, fitting) == fitting) currentCooldownTime_ -= period;
    }
}

void AutoCooldownTimer::OnUpdateTimeAfterFocus(const UpdateTimeAfterFocusSignal& signal) {
    if (!counting_.Get().IsAlive()) return;
    currentCooldownTime_ -= static_cast<std::int64_t>(signal.MinimizeTime);
    if (currentCooldownTime_ > 0) {
        Tick(counting_.Renew());
    } else {
        Finish();
    }
}

void AutoCooldownTimer::Finish() {
    // Disposed first, so that the callback may start the next countdown.
    const engine::Callback<> onComplete = onComplete_;
    // This clears onComplete_ as well, hence the copy.
    Dispose();
    onComplete();
}

}  // namespace kivo
