/*
 * Imitates the AdMob, Yandex and consent clients by turning their requests into simulated views
 * and ads. A banner call returns a SimulatedAdView at once, while a load call passes the caller's
 * callback on to the simulated ad's Load. Both carry an AdUnit that joins the service's label, the
 * format and the unit id. Consent results are taken from the Script and delivered through Later.
 */
#include "sdk/stand_ins/ad_stand_ins.h"

#include "engine/device/display.h"
#include "sdk/stand_ins/script.h"
#include "sdk/stand_ins/simulated_ads.h"
#include "sdk/stand_ins/test_ad.h"

namespace sdk {

namespace {

constexpr const char* kAdMob = "admob";
constexpr const char* kYandex = "yandex";

// Rounds to the nearest whole point: 1080 pixels at a density of 2.625 make 411.43, which gives
// 411.
int ToDp(int pixels) {
    return static_cast<int>(std::lround(static_cast<float>(pixels) / ScreenDensity()));
}

}  // namespace

void AdMobStandIn::RaiseAdEventsOnMainThread(bool isOn) {
    NoteCall("admob.RaiseAdEventsOnMainThread {}", isOn);
}

void AdMobStandIn::Initialize(engine::Callback<> onInitialized) {
    NoteCall("admob.Initialize");
    Later(std::move(onInitialized));
}

AdSize AdMobStandIn::AnchoredAdaptiveBannerSize() const {
    return {ToDp(engine::System<engine::Display>().width), kBannerSize.height};
}

std::shared_ptr<IAdView> AdMobStandIn::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                        const AdPosition& position) {
    // The caller names no format here, so the size decides it: exactly the medium rectangle makes
    // an MREC, and other sizes, adaptive ones included, make a banner.
    const AdFormat format = size == kMediumRectangleSize ? AdFormat::Mrec : AdFormat::Banner;
    return std::make_shared<SimulatedAdView>(AdUnit{kAdMob, format, adUnitId}, size, position);
}

void AdMobStandIn::LoadAd(AdFormat format, const std::string& adUnitId, LoadCallback<IFullScreenAd> onEnded) {
    SimulatedFullScreenAd::Load({kAdMob, format, adUnitId}, std::move(onEnded));
}

void AdMobStandIn::LoadNativeOverlayAd(const std::string& adUnitId, const NativeAdOptions&,
                                       LoadCallback<INativeOverlayAd> onEnded) {
    SimulatedNativeOverlayAd::Load({kAdMob, AdFormat::Native, adUnitId}, std::move(onEnded));
}

void YandexStandIn::SetAgeRestrictedUser(bool isRestricted) {
    NoteCall("yandex.SetAgeRestrictedUser {}", isRestricted);
}

int YandexStandIn::ConvertPixelsToDp(int pixels) const {
    return ToDp(pixels);
}

std::shared_ptr<IAdView> YandexStandIn::CreateBanner(const std::string& adUnitId, AdSize size,
                                                     AdAnchor position) {
    return std::make_shared<SimulatedAdView>(AdUnit{kYandex, AdFormat::Banner, adUnitId}, size, position);
}

void YandexStandIn::LoadAd(AdFormat format, const std::string& adUnitId,
                           LoadCallback<IFullScreenAd> onEnded) {
    SimulatedFullScreenAd::Load({kYandex, format, adUnitId}, std::move(onEnded));
}

void ConsentStandIn::Update(bool tagForUnderAgeOfConsent, Completion onUpdated) {
    NoteCall("consent.Update {}", tagForUnderAgeOfConsent);
    // The error is copied when Update is called, so a later change to the Script does not alter
    // this result. The flag is set before the callback, which can therefore already ask
    // CanRequestAds.
    Later({this, [this, onUpdated, error = engine::System<Script>().consentUpdateError] {
               isUpdated_ = isUpdated_ || !error;
               onUpdated(error);
           }});
}

void ConsentStandIn::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    NoteCall("consent.LoadAndShowConsentFormIfRequired");
    // Unlike in Update, the Script is read when the callback runs, so a change made in between
    // counts.
    Later({this, [onDismissed] { onDismissed(engine::System<Script>().consentFormError); }});
}

}  // namespace sdk
