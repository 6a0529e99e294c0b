#pragma once

#include <memory>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/task.h"
#include "services/ads/admob/ad_view_position.h"

namespace sdk {
class IAdMobClient;
class INativeOverlayAd;
template <class Ad>
struct LoadResult;
}  // namespace sdk

namespace kivo {

class IAnalyticServices;
class ILogService;
class SignalBus;
struct AdMobSettings;
struct ThirdPartiesConfig;

/// One native ad, which AdMob draws over the game in a template of its own.
class NativeOverlayWrapper final : public engine::Owner {
public:
    NativeOverlayWrapper(sdk::IAdMobClient& client, ILogService& logService,
                         const ThirdPartiesConfig& thirdPartiesConfig, IAnalyticServices& analyticServices,
                         SignalBus& signalBus);

    /// Loads if need be, and shows the ad once there is one.
    void ShowAd(AdViewPosition adViewPosition);
    /// Both also cancel every show that is still waiting.
    void HideAd();
    void DestroyAd();
    /// Replaces the ad that is held. Does nothing during a load.
    void LoadAd();

    bool IsAdLoaded() const { return nativeOverlayAd_ != nullptr; }
    bool AdShowing() const { return isShowing_; }

private:
    engine::Task<> ShowOnceLoaded(AdViewPosition position, engine::Lifetime pending);
    void OnLoadEnded(const sdk::LoadResult<sdk::INativeOverlayAd>& result);
    void Listen(sdk::INativeOverlayAd& ad);
    void RenderAd(AdViewPosition position);
    void Log(const std::string& text);

    sdk::IAdMobClient& client_;
    ILogService& logService_;
    const AdMobSettings& settings_;
    IAnalyticServices& analyticServices_;
    SignalBus& signalBus_;
    std::shared_ptr<sdk::INativeOverlayAd> nativeOverlayAd_;
    engine::LifetimeSource pendingShows_;
    bool isLoading_ = false;
    bool isShowing_ = false;
    bool isAdRendered_ = false;

    DESCRIBE(NativeOverlayWrapper, ())
};

}  // namespace kivo
