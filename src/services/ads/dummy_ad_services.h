/*
 * Implements the ad, app-open, collapsible banner and consent interfaces without calling any SDK.
 * Readiness queries answer true at once and the inline show, hide and destroy methods just write a
 * log line, so calling code takes its "ad is ready" branch. The classes share nothing but the log
 * service they are given, which they hold by reference and which must therefore outlive them.
 */
#pragma once

#include "framework/logging/log_service.h"
#include "services/ads/ad_network.h"
#include "services/ads/ad_services.h"
#include "services/ads/consent/consent_information.h"

// Services that only log, for a build without any network.

namespace kivo {

class SignalBus;

class DummyAdServiceIml final : public IAdServices {
public:
    DummyAdServiceIml(ILogService& logService, SignalBus& signalBus)
        : log_(logService), signalBus_(signalBus) {}

    std::string AdPlatform() const override { return adPlatform; }
    bool IsAdsInitialized() const override { return true; }

    void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
    void HideBannedAd() override { log_.Log("Dummy hide banner ad"); }
    void DestroyBannerAd() override { log_.Log("Dummy destroy banner ad"); }

    // The placement is ignored, so even an unknown or empty one counts as ready.
    bool IsInterstitialAdReady(const std::string&) const override { return true; }
    void ShowInterstitialAd(const std::string& place) override;

    bool IsRewardedAdReady(const std::string&) const override { return true; }
    // Takes no callbacks, so the caller learns nothing of the ad's end. For the place "shop" the
    // log reads "Dummy show Reward ad at shop".
    void ShowRewardedAd(const std::string& place) { log_.Log("Dummy show Reward ad at " + place); }
    void ShowRewardedAd(const std::string& place, engine::Callback<> onCompleted,
                        engine::Callback<> onFailed) override;

    bool IsRewardedInterstitialAdReady() const { return true; }
    void ShowRewardedInterstitialAd(const std::string& place);
    /// Does not run the callback.
    void ShowRewardedInterstitialAd(const std::string& place, const engine::Callback<>& onCompleted);

    void GrantDataPrivacyConsent() { log_.Log("Dummy Grant consent"); }
    void RevokeDataPrivacyConsent() { log_.Log("Dummy Revoke consent"); }
    void GrantDataPrivacyConsent(AdNetwork network);
    void RevokeDataPrivacyConsent(AdNetwork network);
    // A fixed answer: the inline RevokeDataPrivacyConsent only logs, so the status is still
    // Granted after it.
    ConsentStatus GetDataPrivacyConsent(AdNetwork) const { return ConsentStatus::Granted; }

    void RemoveAds() override;
    bool IsRemoveAds() const override;

    std::string adPlatform = "Dummy";

private:
    ILogService& log_;
    SignalBus& signalBus_;

    DESCRIBE(DummyAdServiceIml, (IAdServices))
};

class DummyAOAAdServiceIml final : public IAOAAdService {
public:
    explicit DummyAOAAdServiceIml(ILogService& logService) : log_(logService) {}

    // Never turns false. If PreloadAdService watches this service, the watch begun in its
    // Initialize stops at the first Tick, giving one PreLoadAOA event and no more.
    bool IsAOAReady() const override { return true; }
    void ShowAOAAds(const std::string&) override { log_.Log("Dummy show app open ad"); }

private:
    ILogService& log_;

    DESCRIBE(DummyAOAAdServiceIml, (IAOAAdService))
};

class DummyCollapsibleBannerAdAdService final : public ICollapsibleBannerAd {
public:
    explicit DummyCollapsibleBannerAdAdService(ILogService& logService) : log_(logService) {}

    void ShowCollapsibleBannerAd(bool, BannerAdsPosition) override {
        log_.Log("Dummy show collapsible banner ad");
    }
    void HideCollapsibleBannerAd() override { log_.Log("Dummy hide collapsible banner ad"); }
    void DestroyCollapsibleBannerAd() override { log_.Log("Dummy destroy collapsible banner ad"); }

private:
    ILogService& log_;

    DESCRIBE(DummyCollapsibleBannerAdAdService, (ICollapsibleBannerAd))
};

class DummyConsentInformation final : public IConsentInformation {
public:
    explicit DummyConsentInformation(ILogService& logService) : log_(logService) {}

    // True from the start, with no need for RequestConsent first; together with
    // IsRequestingConsent being false, code that waits for consent goes straight on.
    bool CanRequestAds() const override { return true; }
    void RequestConsent() override { log_.Log("Request consent information"); }
    bool IsRequestingConsent() const override { return false; }

private:
    ILogService& log_;

    DESCRIBE(DummyConsentInformation, (IConsentInformation))
};

}  // namespace kivo
