/*
 * Drives the ad services of several networks against scripted outcomes and on-screen placeholder
 * ads. A test sets the script, starts the services, shows or hides ads, lets time run and then
 * compares the signals and callbacks collected in heard, the recorded SDK calls or the edges of
 * the placeholder. Behaviour shared by the networks is tested once per network through
 * EachNetwork; the rest covers one network, the preloader or consent. Script and config entries
 * that affect startup must be set before StartServices.
 */
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface_camera.h"
#include "sdk/stand_ins/test_ad.h"
#include "services/ads/ad_signals.h"
#include "services/ads/admob/ad_mob_ad_service.h"
#include "services/ads/admob/ad_mob_wrapper.h"
#include "services/ads/admob/native_overlay_wrapper.h"
#include "services/ads/applovin/app_lovin_ads_wrapper.h"
#include "services/ads/consent/app_tracking_services.h"
#include "services/ads/consent/consent_information.h"
#include "services/ads/preload_ad_service.h"
#include "services/analytics/analytic_signals.h"
#include "services/services_test.h"
#include "support/pictures.h"

namespace kivo {
namespace {

using engine::System;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Outcome = sdk::Script::Ads;

// Gives the tests a view of the placeholders on screen and a way to close full-screen ones.
class Ads : public test::ServicesTest {
protected:
    static std::vector<sdk::TestAd*> Placeholders() {
        return engine::GetWorld().FindComponents<sdk::TestAd>();
    }

    /// The left, bottom, right and top of the only placeholder, in whole pixels.
    static std::vector<long> Edges() {
        // An empty result makes a comparison fail when there is no placeholder or more than one,
        // instead of measuring an arbitrary one.
        if (Placeholders().size() != 1) return {};
        const auto corners = RectOf(*Placeholders()[0]->btnAd).WorldCorners();
        // Scaled sizes often land on half pixels, and the small shift keeps float error from
        // rounding them down. A 50 unit banner at a scale of 1.35 is 67.5 pixels high and must
        // come out as 68 even if computed as 67.4999.
        const engine::Vec2 low = engine::InterfaceToScreen(corners[0]) + 0.01f;
        const engine::Vec2 high = engine::InterfaceToScreen(corners[2]) + 0.01f;
        return {std::lround(low.x), std::lround(low.y), std::lround(high.x), std::lround(high.y)};
    }

    void Watch(double seconds) {
        RunFor(seconds);
        Tap("btnCloseAd");
        // A few frames pass so that what follows the close can arrive before the caller checks
        // heard.
        RunFrames(3);
    }

    AdMobWrapper& StartWithAdMobMrec() {
        // The second string of the pair is the Android unit, the one these tests run with; the
        // first is for iOS.
        config->AdSettings.AdMob.MRECAdIds[{"win"}] = {"", "win-id"};
        config->AdSettings.AdMob.MRECAdIds[{"lose"}] = {"", "lose-id"};
        StartServices();
        return Find<AdMobWrapper, IMRECAdService>();
    }
};

// Runs a shared test once for each network name in the suite below, with that name as the
// parameter.
class EachNetwork : public Ads, public testing::WithParamInterface<std::string> {
protected:
    IAdServices& Start(Outcome outcome) {
        // The outcome is scripted before startup because loading begins there.
        Script().ads[GetParam()] = outcome;
        StartServices();
        Hear<InterstitialAdClosedSignal, InterstitialAdDisplayedFailedSignal, RewardedAdClosedSignal,
             RewardedAdShowFailedSignal>();
        // All networks implement the same interface, so the one under test is picked by its
        // platform name.
        for (const auto& instance : Project().ResolveAll(engine::TypeId::Of<IAdServices>())) {
            if (instance.As<IAdServices>()->AdPlatform() == GetParam()) return *instance.As<IAdServices>();
        }
        throw engine::NotFoundError("No such network");
    }
};

INSTANTIATE_TEST_SUITE_P(Ads, EachNetwork, testing::Values("max", "yandex", "admob"));

TEST_P(EachNetwork, AnInterstitialHoldsTheGameClosesUnderTheInputLockAndIsReplaced) {
    IAdServices& ads = Start(Outcome::Fill);
    Script().revenueMicros = 1500;
    std::vector<std::pair<std::string, double>> paid;
    Get<SignalBus>().Subscribe<AdRevenueSignal>(
        {this, [&](const AdRevenueSignal& signal) {
             paid.emplace_back(signal.AdsRevenueEvent.AdsRevenueSourceId, signal.AdsRevenueEvent.Revenue);
         }});
    // With the event system off, ordinary input is locked; the close button must still work, or
    // the player would be stuck behind the ad.
    System<engine::EventSystem>().enabled = false;
    ads.ShowInterstitialAd("gp_replay");
    RunFrames(3);
    // The scene changes while the ad is up, and the close signal is listened for again afterwards;
    // it must still arrive exactly once.
    ChangeScene();
    Hear<InterstitialAdClosedSignal>();
    // Frames keep running for a second while game time stands still, which shows that the ad holds
    // the game. Further down the clock must move again after the close.
    const double heldAt = engine::Time().Seconds();
    RunFor(1);
    EXPECT_EQ(engine::Time().Seconds(), heldAt);

    Watch(0);
    EXPECT_THAT(heard, ElementsAre("InterstitialAdClosedSignal"));
    // Revenue is scripted in millionths: 1500 / 1,000,000 = 0.0015.
    EXPECT_THAT(paid, ElementsAre(std::pair(GetParam(), 0.0015)));
    RunFor(0.3);
    EXPECT_GT(engine::Time().Seconds(), heldAt);
    EXPECT_TRUE(ads.IsInterstitialAdReady("gp_replay"));
}

TEST_P(EachNetwork, ARewardIsPaidOnceAndOnlyForWatching) {
    IAdServices& ads = Start(Outcome::Fill);
    ads.ShowRewardedAd("x2Reward", Note("paid"), Note("failed"));
    // Closing after 2.5 seconds is too early for the reward, while the 4 seconds further down are
    // enough.
    Watch(2.5);
    // Exchanging heard for an empty list keeps the first ad's entries out of the second
    // comparison.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed", "RewardedAdClosedSignal"));

    // The replacement ad needs a moment to load, and showing before it is ready would test a
    // missing ad instead.
    ASSERT_TRUE(RunUntil([&] { return ads.IsRewardedAdReady("x2Reward"); }, 1));
    ads.ShowRewardedAd("x2Reward", Note("paid"), Note("failed"));
    Watch(4);
    // The payout may come before or after the closing signal, so the order is left open.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("paid", "RewardedAdClosedSignal"));
}

TEST_P(EachNetwork, ALoadLeavesTheAdOnTheScreenAlone) {
    IAdServices& ads = Start(Outcome::Fill);
    ads.ShowInterstitialAd("gp_replay");
    RunFrames(3);
    // Asks for a load at the same placement while its ad is showing; the shown ad must survive and
    // report one ordinary close.
    Find<PreloadAdService, ITickable>().LoadInterAdWithPlace("gp_replay");
    Watch(1);
    EXPECT_THAT(heard, ElementsAre("InterstitialAdClosedSignal"));
}

TEST_P(EachNetwork, AFailureToShowIsReported) {
    IAdServices& ads = Start(Outcome::FailToShow);
    ads.ShowInterstitialAd("gp_replay");
    ads.ShowRewardedAd("x2Reward", Note("paid"), Note("failed"));
    // Nothing may be reported from inside the show calls; the failures arrive once time runs.
    EXPECT_THAT(heard, ElementsAre());
    RunFor(1);
    EXPECT_THAT(heard,
                ElementsAre("InterstitialAdDisplayedFailedSignal", "failed", "RewardedAdShowFailedSignal"));
}

TEST_P(EachNetwork, ThePreloaderKeepsAskingUntilThereIsFill) {
    IAdServices& ads = Start(Outcome::NoFill);
    RunFor(6);
    EXPECT_FALSE(ads.IsInterstitialAdReady("gp_replay") || ads.IsRewardedAdReady("x2Reward"));
    // Without an entry the network fills again, and five seconds must be enough for the
    // preloader's next attempt.
    Script().ads.clear();
    RunFor(5);
    EXPECT_TRUE(ads.IsInterstitialAdReady("gp_replay") && ads.IsRewardedAdReady("x2Reward"));
}

TEST_P(EachNetwork, ABannerComesBackAfterHidingAndAfterDestruction) {
    IAdServices& ads = Start(Outcome::Fill);
    // The Yandex banner spans the full 540 pixels. The others are 320 units wide, which is 432
    // pixels at a scale of 1.35 and leaves (540 - 432) / 2 = 54 on each side.
    const long margin = GetParam() == "yandex" ? 0 : 54;
    // Hide, destroy, hide: the second pass shows a banner after hiding, the third after
    // destruction.
    for (const auto takeAway :
         {&IAdServices::HideBannedAd, &IAdServices::DestroyBannerAd, &IAdServices::HideBannedAd}) {
        ads.ShowBannerAd();
        RunFor(0.3);
        EXPECT_THAT(Edges(), ElementsAre(margin, 0, 540 - margin, 68));
        (ads.*takeAway)();
        EXPECT_THAT(Placeholders(), ElementsAre());
    }
}

TEST_F(Ads, ANamedPlacementNeverFallsBackOnTheDefaultUnit) {
    // The padding checks that a configured unit is trimmed before use.
    config->AdSettings.AppLovin.CustomInterstitialAdIds[{"padded"}] = {"ios", " unit "};
    StartServices();
    const auto& max = Find<AppLovinAdsWrapper, IAdServices>();
    EXPECT_EQ(max.TryGetInterstitialPlacementId(""), "android-max-inter");
    EXPECT_EQ(max.TryGetInterstitialPlacementId("padded"), "unit");
    // An unlisted name yields no unit at all; the default belongs to the empty name.
    EXPECT_EQ(max.TryGetInterstitialPlacementId("unlisted"), std::nullopt);
}

TEST_F(Ads, ThePlaceholdersHaveTheirRealSizeAndPlace) {
    StartServices();
    auto& max = Find<AppLovinAdsWrapper, IAdServices>();
    max.ShowMREC("MRECWinScreenView", AdScreenPosition::Centered(), {0, 100});
    RunFrames();
    // An MREC of 300 by 250 units is 405 by 337.5 pixels at 1.35. Centred across 540 that gives
    // 67.5 to 472.5, rounded to 68 and 473. The vertical centre is 480 raised by the offset of
    // 100, so the edges are 411 and 749.
    EXPECT_THAT(Edges(), ElementsAre(68, 411, 473, 749));
    max.ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
    RunFor(0.3);
    EXPECT_THAT(test::Render().At(90, 380), test::LooksLike("#3d4a9e", 0.03f));
}

TEST_F(Ads, AnAppLovinMrecUnitIsMadeOnceAndOnlyItsDisplayDescribesTheAd) {
    // With no fill at first, the display signals can be told apart from the later load signal.
    Script().ads["max"] = Outcome::NoFill;
    StartServices();
    auto& bus = Get<SignalBus>();
    // Writes the signal name, its placement and either the ad's unit and format or a dash when it
    // carries no ad info. One generic lambda serves all three signal types.
    const auto describe = [this]<class Signal>(const Signal& signal) {
        heard.push_back(engine::NameOf<Signal>() + " " + signal.Placement + " " +
                        (signal.AdInfo ? signal.AdInfo->AdUnitId + " " + signal.AdInfo->AdFormat : "-"));
    };
    bus.Subscribe<MRecAdDisplayedSignal>({this, describe});
    bus.Subscribe<MRecAdLoadedSignal>({this, describe});
    bus.Subscribe<MRecAdClickedSignal>({this, describe});

    auto& max = Find<AppLovinAdsWrapper, IMRECAdService>();
    // Readiness here means that the placement has a unit, not that an ad has loaded: it holds
    // although the network has no fill.
    EXPECT_TRUE(max.IsMRECReady("MRECLoseScreenView", {}, {}));
    EXPECT_FALSE(max.IsMRECReady("unlisted", {}, {}));
    max.ShowMREC("MRECWinScreenView", AdScreenPosition::Centered(), {});
    max.ShowMREC("MRECLoseScreenView", AdScreenPosition::Centered(), {});
    Script().ads.clear();
    Tap("btnAd");

    // Five placements share the shipped unit.
    EXPECT_EQ(Calls("max.Create Mrec"), 1);
    // The signals name the unit as their placement, not the screen that asked. That is why two
    // shows under different names give identical lines.
    const std::string unit = "android-max-mrec";
    EXPECT_THAT(heard,
                ElementsAre("MRecAdDisplayedSignal " + unit + " " + unit + " MREC",
                            "MRecAdDisplayedSignal " + unit + " " + unit + " MREC",
                            "MRecAdLoadedSignal " + unit + " -", "MRecAdClickedSignal " + unit + " -"));
}

TEST_F(Ads, AFullScreenPlaceholderCoversTheGame) {
    StartServices();
    Find<AppLovinAdsWrapper, IAdServices>().ShowRewardedAd("x2Reward", {}, {});
    RunFor(1.5);
    // The format is read from the placeholder class, so this also confirms that a full-screen ad
    // is up when the corner pixel is sampled.
    EXPECT_EQ(sdk::TestAd::FullScreenFormat(), sdk::AdFormat::Rewarded);
    EXPECT_THAT(test::Render().At(5, 955), test::LooksLike("#2a2356", 0.03f));
}

TEST_F(Ads, AnAdMobRewardThatIsLostCountsAsSkipped) {
    StartServices();
    // Unlike EachNetwork, this also listens for the skipped signal, which the shared tests leave
    // out.
    Hear<RewardedSkippedSignal, RewardedAdClosedSignal, RewardedAdShowFailedSignal>();
    auto& adMob = Find<AdMobAdService, IAdServices>();
    adMob.ShowRewardedAd("x2Reward", Note("paid"), Note("failed"));
    Watch(1);
    // On an early close the failure callback comes first, then the skip and the close. For an ad
    // that can't be shown, checked below, the skip comes before the callback.
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("failed", "RewardedSkippedSignal", "RewardedAdClosedSignal"));

    // Gives the next ad time to load before the outcome changes.
    RunFor(0.3);
    Script().ads["admob"] = Outcome::FailToShow;
    adMob.ShowRewardedAd("x2Reward", Note("paid"), Note("failed"));
    RunFor(0.3);
    EXPECT_THAT(heard, ElementsAre("RewardedSkippedSignal", "failed", "RewardedAdShowFailedSignal"));
}

TEST_F(Ads, AnAdMobCollapsibleBannerSendsANewRequestIdOnlyWithItsNextNewView) {
    StartServices();
    std::vector<std::string> extras;
    // Collects the extras sent with ad requests, cutting off the 12 characters of the prefix.
    Script().called.Add({this, [&](const std::string& call) {
                             if (call.starts_with("admob.Extra ")) extras.push_back(call.substr(12));
                         }});
    auto& adMob = Find<AdMobAdService, ICollapsibleBannerAd>();
    adMob.ShowCollapsibleBannerAd(false, BannerAdsPosition::Top);
    // This asks for a new request id, but a view already exists, so nothing is loaded and the wish
    // is kept for the next new view.
    adMob.ShowCollapsibleBannerAd(true, BannerAdsPosition::Bottom);
    adMob.DestroyCollapsibleBannerAd();
    adMob.ShowCollapsibleBannerAd(false, BannerAdsPosition::Bottom);
    adMob.DestroyCollapsibleBannerAd();
    adMob.ShowCollapsibleBannerAd(false, BannerAdsPosition::TopLeft);

    // Four shows but three loads, because the second show reuses the existing view. Each load
    // sends a position and a request id, hence six extras.
    EXPECT_EQ(Calls("admob.Load Banner android-admob-collapsible"), 3);
    ASSERT_EQ(extras.size(), 6u);
    EXPECT_THAT((std::vector{extras[0], extras[2], extras[4]}),
                ElementsAre("collapsible=top", "collapsible=bottom", "collapsible=top"));
    EXPECT_THAT(extras[1], testing::StartsWith("collapsible_request_id="));
    // The second view carries out the remembered wish and gets a new id; the third was shown
    // without asking, so it keeps that one.
    EXPECT_NE(extras[3], extras[1]);
    EXPECT_EQ(extras[5], extras[3]);
}

TEST_F(Ads, YandexKeepsTheRewardedAdThatThePreloaderNeverFindsReady) {
    StartServices();
    // Eleven seconds cover repeated rounds of the preloader, so a second load would show up if the
    // ad already held were thrown away.
    RunFor(11);
    EXPECT_EQ(Calls("yandex.Load Rewarded"), 1);
}

TEST_F(Ads, AdMobAppOpenRetriesBackOffAndAnAdExpires) {
    Script().ads["admob"] = Outcome::NoFill;
    StartServices();
    // The wait between attempts doubles from 8 seconds and stops growing at 64. The limit of 70
    // below leaves room for the longest wait.
    for (const double wait : {8, 16, 32, 64, 64}) {
        const int before = Calls("admob.Load AppOpen");
        const double start = engine::Time().Seconds();
        ASSERT_TRUE(RunUntil([&] { return Calls("admob.Load AppOpen") > before; }, 70));
        EXPECT_NEAR(engine::Time().Seconds() - start, wait, 0.3);
    }
    Script().ads.clear();
    const auto& adMob = Find<AdMobWrapper, IAOAAdService>();
    // The last failure has put the next attempt 64 seconds off, so the fill is not noticed at
    // once.
    ASSERT_TRUE(RunUntil([&] { return adMob.IsAOAReady(); }, 70));
    // An app open ad lasts four hours: one minute before that it is still ready, and 61 seconds
    // later it is too old.
    engine::Time().Skip(4 * 3600 - 60);
    EXPECT_TRUE(adMob.IsAOAReady());
    engine::Time().Skip(61);
    EXPECT_FALSE(adMob.IsAOAReady());
}

TEST_F(Ads, AnAdMobMrecHiddenAfterAFailedLoadStaysAway) {
    AdMobWrapper& adMob = StartWithAdMobMrec();
    Script().ads["admob"] = Outcome::NoFill;
    // A unit counts as ready here before its load has finished; the failure is logged only after
    // time has run.
    ASSERT_TRUE(adMob.IsMRECReady("win", {}, {}));
    RunFor(0.3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Failed to load ad: No fill")));
    Script().ads.clear();
    // Hiding must also cancel the retry. With fill available again, a leftover retry would bring
    // the ad back within the three seconds.
    adMob.HideMREC("win");
    RunFor(3);
    EXPECT_FALSE(adMob.IsMRECReady("win", {}, {}));
    EXPECT_THAT(Placeholders(), ElementsAre());
}

TEST_F(Ads, AdMobMrecsAreRenewedOnceAnHourAndHiddenOnesStayHidden) {
    AdMobWrapper& adMob = StartWithAdMobMrec();
    ASSERT_TRUE(adMob.IsMRECReady("win", {}, {}) && adMob.IsMRECReady("lose", {}, {}));
    adMob.HideMREC("lose");
    // One second past the hour makes both ads due for renewal.
    engine::Time().Skip(3601);
    adMob.ShowMREC("win", {}, {});
    adMob.ShowMREC("win", {}, {});
    RunFor(0.3);
    // Two first loads plus one renewal for each unit make four; showing "win" twice must not renew
    // it twice.
    EXPECT_EQ(Calls("admob.Load Mrec"), 4);
    EXPECT_EQ(Placeholders().size(), 1u);
}

TEST_F(Ads, DuplicateAdMobUnitsStopOnlyThatService) {
    // Two placements with the same Android unit count as a configuration error.
    config->AdSettings.AdMob.CustomRewardedAdIds = {{{"a"}, {"", "same"}}, {{"b"}, {"", "same"}}};
    StartServices();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("There is duplicated Rewarded video admob ads service")));
    // The service gives up before initialising its SDK, yet startup goes on and consent is still
    // settled.
    EXPECT_EQ(Calls("admob.Initialize"), 0);
    EXPECT_TRUE(Get<IConsentInformation>().CanRequestAds());
}

TEST_F(Ads, TheNativeOverlayLoadsOnceAndHidingCancelsEveryShow) {
    StartServices();
    auto& overlay = Get<NativeOverlayWrapper>();
    overlay.ShowAd(AdViewPosition::Top);
    overlay.ShowAd(AdViewPosition::Center);
    // Both shows are waiting for the single load at this point, so hiding has to cancel them both
    // or an ad would pop up when the load arrives.
    overlay.HideAd();
    RunFor(0.3);
    EXPECT_EQ(Calls("admob.Load Native"), 1);
    EXPECT_THAT(Placeholders(), ElementsAre());

    overlay.ShowAd(AdViewPosition::Top);
    overlay.ShowAd(AdViewPosition::BottomRight);
    RunFrames();
    // Once loaded, the template is rendered for the first show and merely moved for the second.
    // The count covers the whole test, so the cancelled shows rendered nothing.
    EXPECT_EQ(Calls("admob.RenderTemplate"), 1);
    EXPECT_THAT(Edges(), ElementsAre(135, 0, 540, 338));
}

TEST_F(Ads, ThePreloaderSkipsRemovedAdsAndStopsWhenDisposed) {
    // Set before startup, since the preloader would otherwise request AdMob ads straight away.
    kAdMobRemovedAds.Set();
    // No fill keeps the preloader retrying; with a loaded ad, an unchanged count after Dispose
    // would prove nothing.
    Script().ads["yandex"] = Outcome::NoFill;
    StartServices();
    EXPECT_EQ(Calls("admob.Load"), 0);
    Find<PreloadAdService, ITickable>().Dispose();
    const int before = Calls("yandex.Load");
    RunFor(11);
    EXPECT_EQ(Calls("yandex.Load"), before);
}

TEST_F(Ads, AFailedConsentUpdateEndsTheRequest) {
    Script().consentUpdateError = "offline";
    StartServices();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("orvlog: OnConsentInfoUpdated Error offline"));
    // The request must finish on an error too, or whoever waits for consent would wait forever.
    // The form step is skipped.
    EXPECT_FALSE(Get<IConsentInformation>().IsRequestingConsent());
    EXPECT_EQ(Calls("consent.LoadAndShow"), 0);
}

TEST_F(Ads, ConsentIsAskedOnceAtStartAndSettlesWhenTheFormStepEnds) {
    StartServices();
    EXPECT_THAT(log.TakeInfos(), IsSupersetOf({"orvlog: LoadAndShowConsentFormIfRequired",
                                               "orvlog: LoadAndShowConsentFormIfRequired Success, Status: "
                                               "NotRequired"}));
    EXPECT_EQ(Calls("consent.Update false"), 1);
    EXPECT_EQ(Calls("consent.LoadAndShowConsentFormIfRequired"), 1);
    const auto& consent = Get<IConsentInformation>();
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_FALSE(consent.IsRequestingConsent());

    // Scripted after the successful startup, so the second request fails at the form.
    Script().consentFormError = "dismissed";
    const engine::Task<> request = Get<AppTrackingServices>().RequestConsentAndTracking();
    // The flag goes up as soon as the request is made, before the task is awaited.
    EXPECT_TRUE(consent.IsRequestingConsent());
    EXPECT_FALSE(request.IsDone());
    Await(request);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("orvlog: LoadAndShowConsentFormIfRequired Error dismissed"));
}

}  // namespace
}  // namespace kivo
