/*
 * Declares local versions of the AdMob, Yandex and consent clients. The two ad clients hold no
 * state of their own, since what they create lives in the views and ads they hand out. The consent
 * one remembers a single fact, from which both its permission to request ads and its status name
 * follow.
 */
#pragma once

#include "sdk/clients/ad_mob_client.h"
#include "sdk/clients/consent_client.h"
#include "sdk/clients/yandex_client.h"

namespace sdk {

class AdMobStandIn final : public IAdMobClient {
public:
    void RaiseAdEventsOnMainThread(bool isOn) override;
    void Initialize(engine::Callback<> onInitialized) override;
    AdSize AnchoredAdaptiveBannerSize() const override;
    std::shared_ptr<IAdView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                              const AdPosition& position) override;
    void LoadAd(AdFormat format, const std::string& adUnitId, LoadCallback<IFullScreenAd> onEnded) override;
    void LoadNativeOverlayAd(const std::string& adUnitId, const NativeAdOptions& options,
                             LoadCallback<INativeOverlayAd> onEnded) override;
};

class YandexStandIn final : public IYandexClient {
public:
    void SetAgeRestrictedUser(bool isRestricted) override;
    int ConvertPixelsToDp(int pixels) const override;
    // Keeps the width it is given and takes the height of the standard banner.
    AdSize StickySize(int widthDp) const override { return {widthDp, kBannerSize.height}; }
    std::shared_ptr<IAdView> CreateBanner(const std::string& adUnitId, AdSize size,
                                          AdAnchor position) override;
    void LoadAd(AdFormat format, const std::string& adUnitId, LoadCallback<IFullScreenAd> onEnded) override;
};

/// Finds that no form is required.
class ConsentStandIn final : public IConsentClient, public engine::Owner {
public:
    void Update(bool tagForUnderAgeOfConsent, Completion onUpdated) override;
    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override;
    bool CanRequestAds() const override { return isUpdated_; }
    std::string ConsentStatusName() const override { return isUpdated_ ? "NotRequired" : "Unknown"; }

private:
    // Set by the first Update that ends without an error. It is not cleared again, so a later
    // failed Update leaves ads permitted.
    bool isUpdated_ = false;
};

}  // namespace sdk
