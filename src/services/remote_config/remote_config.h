#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/describe.h"
#include "engine/core/task.h"

namespace kivo {

/// Values that are tuned without a new build. Every getter gives its default for a key that it lacks.
class IRemoteConfig : public engine::Owner {
public:
    virtual ~IRemoteConfig() = default;

    /// Values have been fetched and activated at least once.
    virtual bool IsConfigFetchedSucceed() const = 0;
    virtual std::string GetRemoteConfigStringValue(const std::string& key,
                                                   const std::string& defaultValue = "") const = 0;
    virtual bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) const = 0;
    virtual int GetRemoteConfigIntValue(const std::string& key, int defaultValue) const = 0;
    virtual float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) const = 0;

    /// Calls `setter` once, as soon as values have been fetched.
    engine::Task<> GetRemoteConfigBoolValueAsync(std::string key, engine::Callback<bool> setter,
                                                 bool defaultValue);
};

/// The second provider, which the game-analytics service hosts.
class IInGameRemoteConfig : public IRemoteConfig {
    DESCRIBE(IInGameRemoteConfig, (IRemoteConfig))
};

/// Each provider fires this after each fetch that succeeds.
struct RemoteConfigFetchedSucceededSignal {
    IRemoteConfig* RemoteConfig = nullptr;
};

/// Always fetched, and always at its defaults.
class DummyRemoteConfig final : public IRemoteConfig {
public:
    bool IsConfigFetchedSucceed() const override { return true; }
    std::string GetRemoteConfigStringValue(const std::string&,
                                           const std::string& defaultValue) const override {
        return defaultValue;
    }
    bool GetRemoteConfigBoolValue(const std::string&, bool defaultValue) const override {
        return defaultValue;
    }
    int GetRemoteConfigIntValue(const std::string&, int defaultValue) const override { return defaultValue; }
    float GetRemoteConfigFloatValue(const std::string&, float defaultValue) const override {
        return defaultValue;
    }

    DESCRIBE(DummyRemoteConfig, (IRemoteConfig))
};

}  // namespace kivo
