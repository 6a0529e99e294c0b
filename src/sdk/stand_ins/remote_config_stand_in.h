#pragma once

#include <map>

#include "sdk/clients/firebase_clients.h"

namespace sdk {

/// Serves the resource "StandIns/RemoteValues", with the values of the device's settings laid over it.
class RemoteConfigStandIn final : public IFirebaseRemoteConfigClient, public engine::Owner {
public:
    engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    engine::Task<> Fetch(engine::TimeSpan cacheExpiration) override;
    FetchInfo Info() const override { return info_; }
    engine::Task<> Activate() override;
    std::optional<std::string> GetValue(const std::string& key) const override;

private:
    FetchInfo info_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
};

}  // namespace sdk
