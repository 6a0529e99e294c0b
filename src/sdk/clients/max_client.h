#pragma once

#include "sdk/clients/ads.h"

namespace sdk {

struct MaxAdInfo {
    std::string adUnitIdentifier;
    /// "BANNER", "MREC", "INTER", "REWARDED" or "APPOPEN".
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    /// What was passed to Show.
    std::string placement;
    /// US dollars.
    double revenue = 0;
    std::int64_t latencyMillis = 0;
};

/// What every callback is told.
struct MaxReport {
    std::string adUnitId;
    std::optional<MaxAdInfo> adInfo;
    /// Only for failures.
    std::string errorMessage;
    std::int64_t errorLatencyMillis = 0;
};

/// One format's callbacks, for all of its ad units.
struct MaxCallbacks {
    using Event = engine::Event<const MaxReport&>;

    Event loaded;
    Event loadFailed;
    Event clicked;
    Event revenuePaid;
    // Banners.
    Event expanded;
    Event collapsed;
    // Full-screen ads. Every Show ends in `displayFailed` or `hidden`.
    Event displayed;
    Event displayFailed;
    Event receivedReward;
    Event hidden;
};

/// AppLovin MAX, which keeps the ads itself: one for each format and ad unit.
class IMaxClient {
public:
    virtual ~IMaxClient() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    /// Pixels in one density-independent point.
    virtual float ScreenDensity() const = 0;
    virtual MaxCallbacks& Callbacks(AdFormat format) = 0;

    /// A banner or an MREC loads by itself, and stays hidden until it is shown.
    virtual void Create(AdFormat format, const std::string& adUnitId, AdAnchor position) = 0;
    virtual void Hide(AdFormat format, const std::string& adUnitId) = 0;
    virtual void Destroy(AdFormat format, const std::string& adUnitId) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement = "") = 0;

    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, int width) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;

    virtual void UpdateMRecPosition(const std::string& adUnitId, engine::Vec2 topLeft) = 0;
    virtual void StartMRecAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopMRecAutoRefresh(const std::string& adUnitId) = 0;
};

}  // namespace sdk
