/*
 * Plays the remote configuration service without a server. A fetch ends a frame later in the way
 * the script and the device's settings call for, and on success fills fetched_. Activate copies
 * that into active_, the map GetValue reads, so new values stay unseen until a fetch and then an
 * activation have finished.
 */
#include "sdk/stand_ins/remote_config_stand_in.h"

#include "engine/assets/asset_database.h"
#include "engine/core/type_of.h"
#include "sdk/stand_ins/script.h"

namespace sdk {

namespace {

using engine::System;
using Values = std::map<std::string, std::string>;

Values ServedValues() {
    Values values = System<engine::Device>().settings.remoteConfig;
    // merge adds only keys that are still absent, so the device's values win: {a=1} with a
    // resource of {a=2, b=3} gives {a=1, b=3}.
    if (const auto shipped = engine::Assets().LoadResource<Values>("StandIns/RemoteValues"))
        values.merge(*shipped);
    return values;
}

}  // namespace

engine::Task<DependencyStatus> RemoteConfigStandIn::CheckAndFixDependencies() {
    NoteCall("firebase.CheckAndFixDependencies");
    co_await engine::NextFrame();
    co_return System<Script>().hasFirebaseDependencies ? DependencyStatus::Available
                                                       : DependencyStatus::UnavailableOther;
}

engine::Task<> RemoteConfigStandIn::Fetch(engine::TimeSpan cacheExpiration) {
    NoteCall("firebase.Fetch {}", cacheExpiration.TotalSeconds());
    info_.lastFetchStatus = LastFetchStatus::Pending;
    co_await engine::NextFrame();

    const bool isReachable = System<engine::Device>().settings.isReachable;
    switch (isReachable ? System<Script>().fetch : Script::Fetch::Fault) {
        case Script::Fetch::Succeed:
            fetched_ = ServedValues();
            // Replacing the whole record also clears the failure reason and throttle time left by
            // an earlier fetch.
            info_ = {.lastFetchStatus = LastFetchStatus::Success, .fetchTime = engine::Time().UtcNow()};
            break;
        // Throttling ends the task without an error, so the caller has to look at Info to notice
        // it; fetched_ keeps its earlier values.
        case Script::Fetch::Throttle:
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Throttled;
            info_.throttledEndTime = engine::Time().UtcNow().AddHours(1);
            break;
        case Script::Fetch::Fault:
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
            throw engine::Error("The server cannot be reached");
        case Script::Fetch::Cancel:
            // The task of a source that is gone has been cancelled, and so is whoever awaits it.
            const engine::Task<> cancelled = engine::CompletionSource<>().GetTask();
            // The status stays Pending on this path, since no result is written.
            co_await cancelled;
    }
}

engine::Task<> RemoteConfigStandIn::Activate() {
    NoteCall("firebase.Activate");
    co_await engine::NextFrame();
    active_ = fetched_;
}

std::optional<std::string> RemoteConfigStandIn::GetValue(const std::string& key) const {
    const auto value = active_.find(key);
    return value == active_.end() ? std::nullopt : std::optional(value->second);
}

}  // namespace sdk
