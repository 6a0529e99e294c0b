/*
 * Settles how a network's ads turn out and puts callbacks off by a number of frames.
 */
#include "sdk/stand_ins/script.h"

namespace sdk {

namespace {

engine::Task<> RunLater(engine::Lifetime /*owner*/, engine::Callback<> action, int frames) {
    co_await engine::DelayFrames(frames);
    action();
}

}  // namespace

Script::Ads Script::OutcomeOf(std::string_view network) const {
    // A scripted outcome wins even on an unreachable device; reachability counts only for networks
    // without an entry.
    if (const auto scripted = ads.find(network); scripted != ads.end()) return scripted->second;
    const engine::DeviceSettings& device = engine::System<engine::Device>().settings;
    return device.isReachable ? device.ads : Ads::NoFill;
}

void Later(engine::Callback<> action, int frames) {
    RunLater(engine::WholeRun(), std::move(action), frames);
}

}  // namespace sdk
