#pragma once

#include <cstdint>

#include "engine/container/entry_points.h"
#include "engine/core/callback.h"
#include "engine/core/describe.h"
#include "engine/core/task.h"

namespace kivo {

class SignalBus;
struct UpdateTimeAfterFocusSignal;

/// Counts seconds down, ticking by the day, hour, minute or second according to how many are left, and
/// catches up after a pause. Each tick reports the value before it is lowered, so it completes a tick after
/// zero.
class AutoCooldownTimer final : public engine::IDisposable, public engine::Owner {
public:
    static constexpr int MIN_DAYS = 30;
    static constexpr int MIN_HOURS = 24;
    static constexpr int MIN_MINUTES = 60;

    explicit AutoCooldownTimer(SignalBus& signalBus);

    /// Replaces any countdown under way.
    engine::IDisposable& CountDown(std::int64_t cooldownTime, engine::Callback<std::int64_t> onEveryCycle,
                                   engine::Callback<> onComplete = {});
    void Dispose() override;

private:
    engine::Task<> Tick(engine::Lifetime counting);
    void OnUpdateTimeAfterFocus(const UpdateTimeAfterFocusSignal& signal);
    void Finish();

    std::int64_t currentCooldownTime_ = 0;
    engine::LifetimeSource counting_;
    engine::Callback<std::int64_t> onEveryCycle_;
    engine::Callback<> onComplete_;

    DESCRIBE(AutoCooldownTimer, (IDisposable))
};

}  // namespace kivo
