/*
 * Waits for the ByteBrew client to be initialized, then subscribes to its updates and passes each
 * one on as a signal. The typed getters ask the client for text, handing it their default as text
 * too, and parse whatever comes back.
 */
#include "services/remote_config/bytebrew/byte_brew_remote_config.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "framework/text/bool_text.h"
#include "services/remote_config/remote_config_helpers.h"

namespace kivo {

namespace {

// Turns a failed parse into an exception that names the key and the expected type.
template <class T>
T Require(std::optional<T> parsed, const std::string& key) {
    if (!parsed) throw engine::FormatError("The remote value '{}' is no {}", key, engine::NameOf<T>());
    return *parsed;
}

}  // namespace

engine::Task<> ByteBrewRemoteConfig::ListenOnceStarted() {
    logService_.Log("init bytebrew remote config");
    // The client is started elsewhere, so this only polls until it is ready.
    co_await engine::WaitUntil([this] { return client_.IsInitialized(); });
    client_.RemoteConfigsUpdated({this, &ByteBrewRemoteConfig::OnUpdated});
}

void ByteBrewRemoteConfig::OnUpdated() {
    logService_.Log("ByteBrew remote config updated");
    // Set before the signal, so that a listener asking IsConfigFetchedSucceed gets true.
    isConfigFetchedSucceed_ = true;
    signalBus_.Fire(RemoteConfigFetchedSucceededSignal{this});
}

std::string ByteBrewRemoteConfig::GetRemoteConfigStringValue(const std::string& key,
                                                             const std::string& defaultValue) const {
    return client_.GetRemoteConfigForKey(key, defaultValue);
}

bool ByteBrewRemoteConfig::GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) const {
    // The default makes a round trip through text, so BoolText must write what ParseFlag can read.
    const std::string text = client_.GetRemoteConfigForKey(key, std::string(BoolText(defaultValue)));
    return Require(RemoteConfigHelpers::ParseFlag(text), key);
}

int ByteBrewRemoteConfig::GetRemoteConfigIntValue(const std::string& key, int defaultValue) const {
    // A default of 5 is passed as "5" and, if returned, parsed back to 5.
    const std::string text = client_.GetRemoteConfigForKey(key, fmt::to_string(defaultValue));
    return Require(engine::ParseNumber<int>(text), key);
}

float ByteBrewRemoteConfig::GetRemoteConfigFloatValue(const std::string& key, float defaultValue) const {
    const std::string text = client_.GetRemoteConfigForKey(key, fmt::to_string(defaultValue));
    return Require(engine::ParseNumber<float>(text), key);
}

}  // namespace kivo
