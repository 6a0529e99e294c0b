/*
 * Waits for a first successful fetch, then hands one bool to the caller's setter.
 */
#include "services/remote_config/remote_config.h"

namespace kivo {

// The key is taken by value because the coroutine can outlive the caller's string.
engine::Task<> IRemoteConfig::GetRemoteConfigBoolValueAsync(std::string key, engine::Callback<bool> setter,
                                                            bool defaultValue) {
    co_await engine::WaitUntil([this] { return IsConfigFetchedSucceed(); });
    setter(GetRemoteConfigBoolValue(key, defaultValue));
}

}  // namespace kivo
