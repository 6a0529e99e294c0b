#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/device/device.h"

namespace sdk {

/// How the simulated services behave, for tests to change and to listen to. Reach it with `System<Script>()`.
struct Script {
    using Ads = engine::DeviceSettings::Ads;
    enum class Fetch { Succeed, Fault, Cancel, Throttle };

    /// What becomes of a network's ads: what is scripted here, or else what the device's settings say.
    Ads OutcomeOf(std::string_view network) const;

    /// By "max", "yandex" or "admob".
    std::map<std::string, Ads, std::less<>> ads;
    /// What each impression pays, in millionths of a dollar.
    std::int64_t revenueMicros = 0;
    std::optional<std::string> consentUpdateError;
    std::optional<std::string> consentFormError;
    bool hasFirebaseDependencies = true;
    /// On a device that is not reachable, a fetch always faults.
    Fetch fetch = Fetch::Succeed;
    std::map<std::string, std::string> byteBrewRemoteValues;
    bool facebookStarts = true;

    /// Each call to an ad, consent or configuration stand-in, as "max.Load Interstitial unit-id".
    engine::Event<const std::string&> called;
};

/// Announces a call through the script.
template <class... Arguments>
void NoteCall(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    const auto& called = engine::System<Script>().called;
    if (!called.IsEmpty()) called(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Runs `action` that many frames from now, unless its owner dies first.
void Later(engine::Callback<> action, int frames = 1);

}  // namespace sdk
