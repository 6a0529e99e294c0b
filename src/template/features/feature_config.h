#pragma once

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class IRemoteConfig;
}

namespace veyra {

/// Features that remote configuration can switch off, each under its own name. They follow the first
/// successful fetch only.
class VeyraFeatureConfig final : public kivo::IInitializable, public engine::Owner {
public:
    explicit VeyraFeatureConfig(kivo::IRemoteConfig& remoteConfig) : remoteConfig_(remoteConfig) {}

    void Initialize() override;

    bool IsDailyRewardEnable = true;
    bool IsLeaderboardEnable = true;
    bool IsLuckySpinEnable = true;
    bool IsChestRoomEnable = true;
    bool IsSuggestionEnable = true;
    bool IsBuildingEnable = true;
    bool IsVFXEnable = true;
    bool IsSFXEnable = true;

private:
    kivo::IRemoteConfig& remoteConfig_;

    DESCRIBE(VeyraFeatureConfig, (kivo::IInitializable), IsDailyRewardEnable, IsLeaderboardEnable,
             IsLuckySpinEnable, IsChestRoomEnable, IsSuggestionEnable, IsBuildingEnable, IsVFXEnable,
             IsSFXEnable)
};

}  // namespace veyra
