/*
 * Registers what the ad services need in one container scope. The SDK clients go in first as
 * ready-made instances, then the configuration, the network services, the revenue trackers and the
 * consent services as types for the container to build. The ad signals are declared last. The
 * order of the network registrations carries meaning, so lines there cannot be moved freely.
 */
#include "services/ads/ad_service_installer.h"

#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus_installer.h"
#include "sdk/clients.h"
#include "services/ads/ad_signals.h"
#include "services/ads/admob/ad_mob_ad_service.h"
#include "services/ads/admob/ad_mob_wrapper.h"
#include "services/ads/admob/native_overlay_wrapper.h"
#include "services/ads/applovin/app_lovin_ads_wrapper.h"
#include "services/ads/config/ad_services_config.h"
#include "services/ads/consent/app_tracking_services.h"
#include "services/ads/consent/ump_consent_information.h"
#include "services/ads/preload_ad_service.h"
#include "services/ads/yandex/yandex_ads_wrapper.h"
#include "services/remote_config/misc_config.h"

namespace kivo {
namespace {

// Declares the signals of the ad services in a single call, grouped by ad format, with those for
// requests, app state and tracking at the end. A new ad signal belongs in this list, so that it is
// declared in the same scope as the services.
void DeclareAdSignals(engine::ContainerBuilder& builder) {
    SignalBusInstaller::DeclareSignal<
        BannerAdPresentedSignal, BannerAdDismissedSignal, BannerAdLoadedSignal, BannerAdLoadFailedSignal,
        BannerAdClickedSignal, CollapsibleBannerAdPresentedSignal, CollapsibleBannerAdDismissedSignal,
        CollapsibleBannerAdLoadedSignal, CollapsibleBannerAdLoadFailedSignal,
        CollapsibleBannerAdClickedSignal, MRecAdLoadedSignal, MRecAdLoadFailedSignal, MRecAdClickedSignal,
        MRecAdDisplayedSignal, MRecAdDismissedSignal, InterstitialAdLoadedSignal,
        InterstitialAdLoadFailedSignal, InterstitialAdClickedSignal, InterstitialAdDisplayedFailedSignal,
        InterstitialAdDisplayedSignal, InterstitialAdClosedSignal, InterstitialAdCalledSignal,
        InterstitialAdEligibleSignal, RewardedInterstitialAdCompletedSignal,
        RewardInterstitialAdSkippedSignal, RewardInterstitialAdCalledSignal, RewardInterstitialAdClosedSignal,
        RewardedAdLoadedSignal, RewardedAdLoadFailedSignal, RewardedAdClickedSignal,
        RewardedAdDisplayedSignal, RewardedAdCompletedSignal, RewardedSkippedSignal, RewardedAdEligibleSignal,
        RewardedAdCalledSignal, RewardedAdOfferSignal, RewardedAdClosedSignal, RewardedAdShowFailedSignal,
        AppOpenFullScreenContentOpenedSignal, AppOpenFullScreenContentFailedSignal,
        AppOpenFullScreenContentClosedSignal, AppOpenLoadedSignal, AppOpenLoadFailedSignal,
        AppOpenEligibleSignal, AppOpenCalledSignal, AppOpenClickedSignal, NativeOverlayClickedSignal,
        NativeOverlayFullScreenContentClosedSignal, NativeOverlayFullScreenContentOpenedSignal,
        AdRequestSignal, AppStateChangeSignal, AttDisplayedSignal, AttClosedSignal>(builder);
}

}  // namespace

void AdServiceInstaller::RegisterAdService(engine::ContainerBuilder& builder) {
    // The clients are chosen outside this installer, so real and simulated ones are registered in
    // the same way and the services below need not know which they got. They must be in place
    // before this runs, because their values are read here.
    const sdk::Clients& clients = sdk::Clients::Installed();
    builder.RegisterInstance(clients.max);
    builder.RegisterInstance(clients.yandex);
    builder.RegisterInstance(clients.adMob);
    builder.RegisterInstance(clients.consent);

    // Registered under their own class as well as their interfaces, so a service can ask for the
    // concrete configuration. The network services below are registered by interface alone.
    AsInterfacesAndSelf(builder.Register<AdServicesConfig>());
    AsInterfacesAndSelf(builder.Register<MiscConfig>());
    // In the order in which the networks are asked for an ad.
    builder.Register<AppLovinAdsWrapper>().AsImplementedInterfaces();
    builder.Register<YandexAdsWrapper>().AsImplementedInterfaces();
    builder.Register<AdMobAdService>().AsImplementedInterfaces();
    builder.Register<AdMobWrapper>().AsImplementedInterfaces();
    builder.Register<PreloadAdService>().AsImplementedInterfaces();
    // Trackers are taken from the type list and not named here, so another class derived from
    // IAdRevenueTracker needs no line of its own once it appears in that list.
    for (const engine::Type* tracker : GetAllDerivedTypes<IAdRevenueTracker>()) {
        builder.Register(*tracker).AsImplementedInterfaces();
    }
    AsInterfacesAndSelf(builder.Register<AppTrackingServices>());
    builder.Register<UmpConsentInformation>().AsImplementedInterfaces();
    // Registered without interfaces, so users have to ask for this class itself.
    builder.Register<NativeOverlayWrapper>();
    DeclareAdSignals(builder);
}

}  // namespace kivo
