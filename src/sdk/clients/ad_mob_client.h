/*
 * Declares what the game asks of AdMob, as an interface that a client implements. Banner views are
 * returned directly and loaded afterwards, while full-screen and native ads reach the caller only
 * through a load callback.
 */
#pragma once

#include "sdk/clients/ads.h"

namespace sdk {

struct NativeAdOptions {
    enum class MediaAspectRatio { Any, Landscape, Portrait, Square };

    MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Any;
    AdAnchor adChoicesPlacement = AdAnchor::TopRight;
};

// Passed when the ad is rendered, unlike `NativeAdOptions`, which has to be settled when it is
// requested.
struct NativeTemplateStyle {
    struct Text {
        engine::Color backgroundColor;
        engine::Color textColor;
        int fontSize = 0;
        int style = 0;
    };

    /// "small" or "medium".
    std::string templateId;
    engine::Color mainBackgroundColor;
    Text callToActionText;
};

/// A loaded native ad, which the client lays out by itself.
class INativeOverlayAd : public IAd {
public:
    virtual std::optional<std::string> ResponseInfo() const = 0;
    virtual void RenderTemplate(const NativeTemplateStyle& style, AdAnchor position) = 0;
    virtual void SetTemplatePosition(AdAnchor position) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IAdMobClient {
public:
    virtual ~IAdMobClient() = default;

    virtual void RaiseAdEventsOnMainThread(bool isOn) = 0;
    virtual void Initialize(engine::Callback<> onInitialized) = 0;

    /// For the current orientation, at full width.
    virtual AdSize AnchoredAdaptiveBannerSize() const = 0;
    // The view comes back without an ad: `IAdView::LoadAd` requests one, and `loaded` or
    // `failedToLoad` reports the outcome.
    virtual std::shared_ptr<IAdView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                      const AdPosition& position) = 0;
    // `format` should be one that `IFullScreenAd` stands for: interstitial, rewarded or app-open.
    virtual void LoadAd(AdFormat format, const std::string& adUnitId,
                        LoadCallback<IFullScreenAd> onEnded) = 0;
    virtual void LoadNativeOverlayAd(const std::string& adUnitId, const NativeAdOptions& options,
                                     LoadCallback<INativeOverlayAd> onEnded) = 0;
};

}  // namespace sdk
