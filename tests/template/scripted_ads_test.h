/*
 * Provides a scripted ad network and a fixture that runs the template on it. The network records
 * requests as short texts and answers readiness questions from public flags, so a test sets the
 * flags, drives the template and then compares the texts. Rewarded ads do not finish by
 * themselves: their callbacks are stored until the test runs one. The fixture's accessors resolve
 * services from the container, so they are usable only after Start.
 */
#pragma once

#include <gmock/gmock.h>

#include "services/ads/ad_services.h"
#include "services/ads/ad_signals.h"
#include "services/ads/config/ad_services_config.h"
#include "services/ads/config/third_parties_config.h"
#include "services/ads/consent/consent_information.h"
#include "support/template_test.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/inventory/inventory_data_controller.h"

namespace test {

using Texts = std::vector<std::string>;

/// Every kind of ad network, and the consent form, in one: it notes what it is asked and does as it is told.
class ScriptedNetwork final : public kivo::IAdServices,
                              public kivo::IMRECAdService,
                              public kivo::IAOAAdService,
                              public kivo::ICollapsibleBannerAd,
                              public kivo::IConsentInformation {
public:
    // Hands over the texts and leaves the list empty, so each check sees only what was asked since
    // the previous one.
    Texts TakeCalls() { return std::exchange(calls, {}); }

    std::string AdPlatform() const override { return "scripted"; }
    bool IsAdsInitialized() const override { return isStarted; }
    void ShowBannerAd(kivo::BannerAdsPosition, int, int) override { calls.push_back("banner"); }
    void HideBannedAd() override { calls.push_back("hide banner"); }
    void DestroyBannerAd() override { calls.push_back("destroy banner"); }
    // One flag answers for interstitial, rewarded and MREC ads together; app open ads have their
    // own flag, which starts as false.
    bool IsInterstitialAdReady(const std::string&) const override { return hasAds; }
    void ShowInterstitialAd(const std::string& place) override { calls.push_back("interstitial " + place); }
    bool IsRewardedAdReady(const std::string&) const override { return hasAds; }
    // Neither callback runs here. They wait in `reward` and `refuse` until a test calls one, and a
    // second request overwrites both.
    void ShowRewardedAd(const std::string& place, engine::Callback<> onCompleted,
                        engine::Callback<> onFailed) override {
        calls.push_back("rewarded " + place);
        reward = std::move(onCompleted);
        refuse = std::move(onFailed);
    }
    // Not recorded in `calls`; the effect is visible through isRemoved alone.
    void RemoveAds() override { isRemoved = true; }
    bool IsRemoveAds() const override { return isRemoved; }

    void ShowMREC(const std::string&, kivo::AdScreenPosition, kivo::AdScreenPosition) override {
        calls.push_back("mrec");
    }
    bool IsMRECReady(const std::string&, kivo::AdScreenPosition, kivo::AdScreenPosition) override {
        return hasAds;
    }
    void HideMREC(const std::string&) override { calls.push_back("hide mrec"); }
    void DestroyMREC(const std::string&) override { calls.push_back("destroy mrec"); }
    // Leaves no text, so a test that compares the full list of calls will not see this request.
    // The same holds for hiding or destroying a collapsible banner.
    void HideAllMREC() override {}

    bool IsAOAReady() const override { return hasAppOpenAd; }
    void ShowAOAAds(const std::string& placement) override { calls.push_back("app open " + placement); }

    void ShowCollapsibleBannerAd(bool isNew, kivo::BannerAdsPosition) override {
        calls.push_back(isNew ? "new collapsible" : "collapsible");
    }
    void HideCollapsibleBannerAd() override {}
    void DestroyCollapsibleBannerAd() override {}

    // The exact opposite of IsRequestingConsent, as both read one flag. RequestConsent does not
    // change that flag, so the test itself opens and closes the consent phase.
    bool CanRequestAds() const override { return !isAskingConsent; }
    void RequestConsent() override {}
    bool IsRequestingConsent() const override { return isAskingConsent; }

    bool isStarted = true;
    bool hasAds = true;
    bool hasAppOpenAd = false;
    bool isRemoved = false;
    bool isAskingConsent = false;
    Texts calls;
    engine::Callback<> reward;
    engine::Callback<> refuse;
};

/// The template with its real ad rules over a scripted network.
class ScriptedAdsTest : public TemplateTest {
protected:
    /// Runs until remote configuration has settled, so that a test's own values stay.
    void Start(const Configure& more = {});
    void StartNextSession(const Configure& more = {});

    /// Plays the rewarded ad that was asked for to its end.
    void WatchRewardedAd();
    void SetTable(const std::string& name, std::string_view csv) {
        AddAsset("resources/BlueprintData/" + name + ".csv", csv);
    }

    // The default argument allows Fire<SomeSignal>() for a signal without content; the type must
    // then be named, since it cannot be deduced from a default.
    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Get<kivo::SignalBus>().Fire(signal);
    }
    veyra::VeyraAdServiceWrapper& Ads() const { return Get<veyra::VeyraAdServiceWrapper>(); }
    kivo::AdServicesConfig& Pacing() const { return Get<kivo::AdServicesConfig>(); }
    kivo::AdSettings& AdSettings() const { return Get<kivo::ThirdPartiesConfig>().AdSettings; }
    veyra::VeyraInventoryDataController& Inventory() const {
        return Get<veyra::VeyraInventoryDataController>();
    }
    int Coins() const { return Inventory().GetCurrencyValue(); }
    static bool IsInputOn();
    /// Taps that very control, where several share a name.
    void TapOn(const engine::Component& control);

    // Also registered in the container by Start, so a flag changed here is seen at once by the
    // services that use the network.
    std::shared_ptr<ScriptedNetwork> network;
};

}  // namespace test
