#pragma once

#include <string>
#include <vector>

#include "engine/container/entry_points.h"
#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"

namespace kivo {

class IRemoteConfig;
class SignalBus;
struct RemoteConfigSetting;

/// The remote values that pace the ads; times are seconds. They hold their defaults from Initialize on and
/// change with every fetch, so read them when deciding. Their keys are in ad_remote_keys.h.
class AdServicesConfig final : public IInitializable, public engine::IDisposable, public engine::Owner {
public:
    AdServicesConfig(SignalBus& signalBus, IRemoteConfig& remoteConfig,
                     RemoteConfigSetting& remoteConfigSetting)
        : signalBus_(signalBus), remoteConfig_(remoteConfig), remoteConfigSetting_(remoteConfigSetting) {}

    void Initialize() override;
    void Dispose() override;
    void FetchRemoteConfig();

    bool EnableAds = false;
    bool EnableBannerAd = false;
    bool EnableInterstitialAd = false;
    bool EnableMRECAd = false;
    bool EnableAOAAd = false;
    bool EnableRewardedAd = false;
    bool EnableRewardedInterstitialAd = false;
    bool EnableNativeAd = false;
    int IntervalLoadAds = 0;

    float AOALoadingThreshold = 0;
    int MinPauseSecondToShowAoaAd = 0;
    int AOAStartSession = 0;
    int AOAResumeAdStartLevel = 0;
    int AOAResumeAdStartSession = 0;
    bool UseAoaAdmob = false;
    bool IsIntersInsteadAoaResume = false;

    int InterstitialAdInterval = 0;
    int InterstitialAdStartLevel = 0;
    /// Split at commas and not trimmed, so the empty default is one empty name, which stands for all.
    std::vector<std::string> InterstitialAdActivePlacements;
    int DelayFirstInterstitialAdInterval = 0;
    int DelayFirstInterNewSession = 0;
    bool ResetInterAdIntervalAfterRewardAd = false;
    std::vector<std::string> RewardedAdFreePlacements;

    /// Stays false: its key is never read.
    bool EnableCollapsibleBanner = false;
    int CollapsibleBannerADInterval = 0;
    int CollapsibleBannerExpandOnRefreshInterval = 0;
    bool EnableCollapsibleBannerFallback = false;
    bool CollapsibleBannerAutoRefreshEnabled = false;
    bool CollapsibleBannerExpandOnRefreshEnabled = false;

    bool EnableMrecRefreshInterval = false;
    int MrecRefreshInterval = 0;
    bool EnableCollapsibleMrec = false;
    int CollapsibleMrecInterval = 0;
    int CollapsibleMrecDisplayTime = 0;

    bool NativeOverlayInterEnable = false;
    int NativeOverlayInterCappingTime = 0;
    int NativeOverlayInterCountdown = 0;
    bool NativeOverlayInterShowAdsComplete = false;

    bool EnableGadsme = false;

private:
    SignalBus& signalBus_;
    IRemoteConfig& remoteConfig_;
    RemoteConfigSetting& remoteConfigSetting_;

    DESCRIBE(AdServicesConfig, (IInitializable, IDisposable))
};

}  // namespace kivo
