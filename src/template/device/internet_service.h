#pragma once

#include "engine/core/date_time.h"
#include "engine/core/describe.h"
#include "engine/core/task.h"
#include "framework/injection/lifecycle.h"

namespace veyra {

class IInternetService {
public:
    virtual ~IInternetService() = default;

    /// As last sampled; true before the first sample.
    virtual bool IsInternetAvailable() const = 0;
    /// Whether `newTime` is at least 24 hours after `timeCompare`. The calendar plays no part.
    virtual bool IsDifferentDay(engine::DateTime timeCompare, engine::DateTime newTime) const = 0;
};

/// Samples the device's reachability every two seconds.
class InternetService final : public IInternetService, public kivo::IInitializable, public engine::Owner {
public:
    void Initialize() override { WatchReachability(); }
    bool IsInternetAvailable() const override { return isInternetAvailable_; }
    bool IsDifferentDay(engine::DateTime timeCompare, engine::DateTime newTime) const override;

private:
    engine::Task<> WatchReachability();

    bool isInternetAvailable_ = true;

    DESCRIBE(InternetService, (IInternetService, kivo::IInitializable))
};

}  // namespace veyra
