/*
 * Keeps a cached reachability flag fresh from an endless loop, so that callers read the last
 * sample without waiting.
 */
#include "template/device/internet_service.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"

namespace veyra {
namespace {

constexpr double kSampleSeconds = 2;

}  // namespace

bool InternetService::IsDifferentDay(engine::DateTime timeCompare, engine::DateTime newTime) const {
    // 23:00 to 01:00 the next day is two hours, so false; exactly 24 hours is true.
    return newTime - timeCompare >= engine::TimeSpan::FromDays(1);
}

engine::Task<> InternetService::WatchReachability() {
    while (true) {
        isInternetAvailable_ = engine::System<engine::Device>().settings.isReachable;
        co_await engine::Delay(kSampleSeconds, engine::TimeBase::Real);
    }
}

}  // namespace veyra
