// The ad that greets the player: while the game first loads, and on each return from the background.

#include "engine/core/engine.h"
#include "framework/application/application_signals.h"
#include "framework/logging/log_service.h"
#include "framework/screens/screen_manager.h"
#include "framework/signals/signal_bus.h"
#include "framework/text/bool_text.h"
#include "services/ads/ad_services.h"
#include "services/ads/ad_signals.h"
#include "services/ads/admob/ad_mob_wrapper.h"
#include "services/ads/config/ad_services_config.h"
#include "services/ads/config/third_parties_config.h"
#include "services/ads/consent/app_tracking_services.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/progress/level_data_controller.h"
#include "template/session/game_session_data_controller.h"

namespace veyra {
namespace {

using kivo::BoolText;

constexpr const char* kFirstOpenPlacement = "FirstOpen";
constexpr const char* kResumePlacement = "ResumeApp";

}  // namespace

double VeyraAdServiceWrapper::LoadingTimeToShowAOA() const {
    return config_.AOALoadingThreshold;
}

// Can be called over and over while the game loads. A try that shows nothing leaves
// isCheckedShowFirstOpen_ unset, so the next call tries again; a shown ad or a passed threshold
// sets it and ends the tries. Sessions below AOAStartSession return here with nothing changed.
void VeyraAdServiceWrapper::CheckFirstOpen() {
    if (isCheckedShowFirstOpen_ || sessionController_.OpenTime() < config_.AOAStartSession) return;
    // std::exchange hands back the old value, so the signal goes out on the first eligible call
    // and not on the repeats.
    if (!std::exchange(isFiredFirstOpenEligibleSignal_, true)) signalBus_.Fire<kivo::AppOpenEligibleSignal>();

    const double elapsed = (engine::Time().Now() - startLoadingAOATime_).TotalSeconds();
    // With a threshold of 5, a try at 5.0 seconds still goes ahead, while 5.1 logs and gives up
    // for good.
    if (elapsed <= config_.AOALoadingThreshold) return ShowAOAAdsIfAvailable(true);
    logService_.Log(fmt::format("AOA loading time for first open over the threshold {} > {}!", elapsed,
                                config_.AOALoadingThreshold));
    isCheckedShowFirstOpen_ = true;
}

void VeyraAdServiceWrapper::OnApplicationPause(const kivo::ApplicationPauseSignal& signal) {
    const engine::DateTime now = engine::Time().Now();
    if (signal.PauseStatus) {
        startBackgroundTime_ = now;
        return;
    }
    const double away = (now - startBackgroundTime_).TotalSeconds();
    // An absence of exactly the minimum is long enough: with 10, coming back after 9.9 seconds is
    // just logged and after 10 goes on.
    if (away < config_.MinPauseSecondToShowAoaAd)
        return logService_.Log(fmt::format("AOA background time: {}", away));
    if (isResumedFromAnotherServices_) return;
    // The mark must stand before the attempt starts, because AttemptAppOpen takes it away when no
    // ad is shown. Set afterwards, it could outlast an attempt that had already failed.
    MarkFullScreen();
    ShowAOAAdsIfAvailable(false);
}

void VeyraAdServiceWrapper::ShowAOAAdsIfAvailable(bool isOpenAppAOA) {
    AttemptAppOpen(isOpenAppAOA);
}

// ShowAOAAdsIfAvailable does not await this task, so exceptions are caught and logged here. A
// throw leaves isShown false and is then handled like an ad that was not available.
engine::Task<> VeyraAdServiceWrapper::AttemptAppOpen(bool isFirstOpen) {
    bool isShown = false;
    try {
        isShown = co_await TryShowAppOpen(isFirstOpen);
    } catch (...) {
        logService_.Exception(std::current_exception());
    }
    // No ad will end to clear the mark that the resume made.
    if (!isShown && !isFirstOpen) isResumedFromAnotherServices_ = false;
}

engine::Task<bool> VeyraAdServiceWrapper::TryShowAppOpen(bool isFirstOpen) {
    const bool isTrackingSettled = kivo::AttHelper::IsRequestTrackingComplete();
    logService_.Log(fmt::format(
        "orvlog: AdServiceWrapper: ShowAOAAdsIfAvailable firstopen {} IsRemovedAds {} EnableAOAAd {} "
        "TrackingComplete {} IsIntersInsteadAoaResume {} ConsentCanRequestAds {} IsShowingAOA {}",
        BoolText(isFirstOpen), BoolText(IsRemovedAds()), BoolText(config_.EnableAOAAd),
        BoolText(isTrackingSettled), BoolText(config_.IsIntersInsteadAoaResume),
        BoolText(consentInformation_.CanRequestAds()), BoolText(isShowingAOA_)));
    if (isShowingAOA_ || !config_.EnableAOAAd || IsRemovedAds() || !isTrackingSettled) co_return false;
    if (!isFirstOpen) co_return TryShowResumeAd();

    if (!consentInformation_.CanRequestAds()) {
        // Raised during the wait although no ad is up yet: CheckFirstOpen may call again
        // meanwhile, and the check above turns those calls away instead of letting a second wait
        // pile up.
        isShowingAOA_ = true;
        co_await engine::WaitUntil([this] { return !consentInformation_.IsRequestingConsent(); });
        isShowingAOA_ = false;
        // The player may have answered the consent form after loading ended. The first-open ad
        // belongs to the loading screen, so the current screen is looked at again after the wait.
        const bool isStillLoading =
            dynamic_cast<ILoadingScreen*>(screenManager_.CurrentActiveScreen().Value().get());
        if (!consentInformation_.CanRequestAds() || !isStillLoading) co_return false;
    }
    co_return TryShowReadyAppOpenAd(kFirstOpenPlacement);
}

bool VeyraAdServiceWrapper::TryShowResumeAd() {
    // Fired before the level and session limits are checked, so it also counts returns that end
    // without an ad.
    signalBus_.Fire(kivo::AppOpenEligibleSignal{{kResumePlacement}});
    if (levelController_.CurrentLevel() < config_.AOAResumeAdStartLevel &&
        sessionController_.OpenTime() < config_.AOAResumeAdStartSession) {
        return false;
    }
    // The interstitial is tried first and replaces the app open ad only if ShowInterstitialAd
    // returns true; otherwise the app open ad below still gets its chance.
    if (config_.IsIntersInsteadAoaResume &&
        ShowInterstitialAd(thirdPartiesConfig_.AdSettings.IntersInsteadAoaResumePlacement)) {
        logService_.Log("orvlog: AdServiceWrapper: ShowAOAAdsIfAvailable: ShowInterstitialAd instead of AOA");
        return true;
    }
    return TryShowReadyAppOpenAd(kResumePlacement);
}

bool VeyraAdServiceWrapper::TryShowReadyAppOpenAd(const std::string& placement) {
    kivo::IAOAAdService* chosen = nullptr;
    std::string survey;
    // Runs through every service even after one is chosen, so that the log line tells the
    // readiness of them all.
    for (const auto& service : aoaAdServices_) {
        kivo::IAOAAdService& network = *service;
        const bool isReady = network.IsAOAReady();
        const bool isAdMob = dynamic_cast<kivo::AdMobWrapper*>(&network);
        // The first ready service of the configured kind wins. With UseAoaAdmob off and AdMob
        // alone ready, nothing is chosen and the caller gets false.
        if (!chosen && isReady && isAdMob == config_.UseAoaAdmob) chosen = &network;
        survey += fmt::format("{}{} isReady: {}", survey.empty() ? "" : " | ",
                              engine::ShortName(typeid(network)), BoolText(isReady));
    }
    logService_.Log(fmt::format("orvlog: AdServiceWrapper: ShowAOAAdsIfAvailable: useAdmob: {} | {}",
                                BoolText(config_.UseAoaAdmob), survey));
    if (!chosen) return false;

    signalBus_.Fire(kivo::AppOpenCalledSignal{{placement}});
    chosen->ShowAOAAds(placement);
    // From here on CheckFirstOpen returns at once.
    isCheckedShowFirstOpen_ = true;
    isOpenedAOAFirstOpen_ = true;
    return true;
}

}  // namespace veyra
