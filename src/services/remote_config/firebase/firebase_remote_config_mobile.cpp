/*
 * Brings Firebase's remote values into the game: it checks the dependencies, fetches, activates
 * what was fetched and then signals that the values are ready. A faulted fetch leads through a
 * delay back to another fetch. Until the first activation has ended, the getters see no remote
 * value and work from their defaults.
 */
#include "services/remote_config/firebase/firebase_remote_config_mobile.h"

#include "engine/core/enum_name.h"
#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "services/remote_config/remote_config_helpers.h"

namespace kivo {

engine::Task<> FirebaseRemoteConfigMobile::InitFirebase() {
    Log("InitFirebase");
    const sdk::DependencyStatus status = co_await client_.CheckAndFixDependencies();
    Log(fmt::format("CheckAndFixDependenciesAsync {}", engine::EnumName(status)));
    // Without the dependencies nothing is fetched and no retry is scheduled, so the getters stay
    // on their defaults.
    if (status != sdk::DependencyStatus::Available) {
        co_return logger_.Error(
            fmt::format("Could not resolve all Firebase dependencies: {}", engine::EnumName(status)));
    }
    co_await FetchDataAsync();
}

engine::Task<> FirebaseRemoteConfigMobile::FetchDataAsync() {
    const engine::Task<> fetch = client_.Fetch(/*cacheExpiration=*/{});
    co_await fetch.Ended();
    // Gets the ended task itself, so that it can tell a cancellation, a fault and a success apart.
    FetchComplete(fetch);
}

// Closes the retry loop: FetchDataAsync, FetchComplete, then back here. The delay spaces the
// attempts.
engine::Task<> FirebaseRemoteConfigMobile::ReloadDataAsync() {
    co_await engine::Delay(remoteConfigSetting_.FirebaseReloadInterval);
    co_await FetchDataAsync();
}

void FirebaseRemoteConfigMobile::FetchComplete(const engine::Task<>& fetchTask) {
    if (fetchTask.Status() == engine::TaskStatus::Cancelled) {
        Log("Fetch canceled.");
    } else if (fetchTask.Error()) {
        Log("Fetch encountered an error");
        // Not awaited, so the status report below still runs while the retry waits its turn.
        ReloadDataAsync();
    } else {
        Log("Fetch completed successfully!");
    }

    // Reached after every outcome above. The client's own record of its last fetch, not the task,
    // decides whether to activate.
    const sdk::FetchInfo info = client_.Info();
    Log(fmt::format("FetchComplete {}", engine::EnumName(info.lastFetchStatus)));
    switch (info.lastFetchStatus) {
        case sdk::LastFetchStatus::Success: Activate(info.fetchTime); return;
        case sdk::LastFetchStatus::Failure: return ReportFailure(info);
        case sdk::LastFetchStatus::Pending: return Log("Latest Fetch call still pending.");
    }
    // Each named status returns, so only a value outside the enum's cases gets here.
    throw engine::OutOfRangeError("Unknown fetch status");
}

void FirebaseRemoteConfigMobile::ReportFailure(const sdk::FetchInfo& info) {
    switch (info.lastFetchFailureReason) {
        // Carries no reason worth a log line, so it ends quietly.
        case sdk::FetchFailureReason::Invalid: return;
        case sdk::FetchFailureReason::Throttled:
            return Log("Fetch throttled until " + info.throttledEndTime.ToString());
        case sdk::FetchFailureReason::Error: return Log("Fetch failed for unknown reason");
    }
    throw engine::OutOfRangeError("Unknown fetch failure reason");
}

// The order matters: activate, set the flag, then signal. Find hides every value until the flag is
// set, so a listener called earlier would read only defaults.
engine::Task<> FirebaseRemoteConfigMobile::Activate(engine::DateTime fetchTime) {
    co_await client_.Activate().Ended();
    Log(fmt::format("Remote data loaded and ready (last fetch time {}).", fetchTime.ToString()));
    isConfigFetchedSucceed_ = true;
    signalBus_.Fire(RemoteConfigFetchedSucceededSignal{this});
}

// The one gate for all getters and HasKey: before the first activation every key counts as
// missing.
std::optional<std::string> FirebaseRemoteConfigMobile::Find(const std::string& key) const {
    return isConfigFetchedSucceed_ ? client_.GetValue(key) : std::nullopt;
}

std::string FirebaseRemoteConfigMobile::GetRemoteConfigStringValue(const std::string& key,
                                                                   const std::string& defaultValue) const {
    return Find(key).value_or(defaultValue);
}

bool FirebaseRemoteConfigMobile::GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) const {
    const auto text = Find(key);
    // The default serves a missing key only. With a default of true, a text that ParseFlag refuses
    // still gives false.
    return text ? RemoteConfigHelpers::ParseFlag(*text).value_or(false) : defaultValue;
}

int FirebaseRemoteConfigMobile::GetRemoteConfigIntValue(const std::string& key, int defaultValue) const {
    // The default comes in after the parse, unlike for a flag: with a default of 5, the text "abc"
    // gives 5.
    return engine::ParseNumber<int>(Find(key).value_or("")).value_or(defaultValue);
}

float FirebaseRemoteConfigMobile::GetRemoteConfigFloatValue(const std::string& key,
                                                            float defaultValue) const {
    return engine::ParseNumber<float>(Find(key).value_or("")).value_or(defaultValue);
}

void FirebaseRemoteConfigMobile::Log(const std::string& text) {
    // Adds the common prefix. The dependency error in InitFirebase goes to the logger directly and
    // lacks it.
    logger_.Log("orvlog: FirebaseRemoteConfig " + text);
}

}  // namespace kivo
