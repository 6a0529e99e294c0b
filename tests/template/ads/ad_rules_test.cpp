/*
 * Checks when ads may be shown, which network gets the request, and that callers get their answer.
 * A test changes the settings, asks for an ad and then plays the network's part by firing signals.
 * It compares two records: the calls that reached the scripted network, and the callback outcomes
 * in `results`. Many cases depend on virtual time, so the order of signals, frames and settings
 * matters within them. Cases in a table share one fixture, and the loops clear away what the case
 * before left behind.
 */
#include "../scripted_ads_test.h"
#include "engine/device/device.h"
#include "framework/injection/dependency_container.h"
#include "services/ads/dummy_ad_services.h"
#include "template/ads/ad_service_order.h"
#include "template/ads/ad_view_signals.h"
#include "template/ads/ads_controller.h"
#include "template/ads/break_ads_popup.h"
#include "template/ads/collapsible_mrec.h"
#include "template/ads/native_overlay_inter_popup.h"
#include "template/permissions/permission_service.h"
#include "template/progress/level_data_controller.h"
#include "template/session/game_session_data_controller.h"
#include "template/toast/toast_controller.h"

namespace veyra {
namespace {

using namespace kivo;
using test::Texts;
using testing::ElementsAre;
using testing::IsEmpty;

class AdRules : public test::ScriptedAdsTest {
protected:
    AdRules() { Start(); }

    // The return value tells whether the request was accepted. A refusal also calls back with
    // false straight away, while an accepted ad answers later, when a signal reports its end.
    bool ShowInterstitial(bool force = true) {
        return Ads().ShowInterstitialAd("win", {this, [this](bool wasShown) { results.push_back(wasShown); }},
                                        force);
    }
    void ShowRewarded(const std::string& place) {
        Ads().ShowRewardedAd(place, {this, [this] { results.push_back(true); }},
                             {this, [this] { results.push_back(false); }});
    }
    void LaterSession() { Get<VeyraGameSessionData>().OpenTime = 2; }
    // The clock jumps while the device is paused and no frames run, so the time away does not pass
    // as play.
    void GoAwayFor(double seconds) {
        engine::System<engine::Device>().SetPaused(true);
        engine::Time().Skip(seconds);
        engine::System<engine::Device>().SetPaused(false);
    }

    // Outcomes in the order they arrive; a missing or a doubled callback shows as a wrong length.
    std::vector<bool> results;
};

TEST_F(AdRules, PacesInterstitials) {
    using Config = AdServicesConfig;
    // One request for "win" after `secondsPlayed` of play. `set` runs last before the request, on
    // freshly fetched settings.
    struct Case {
        const char* name;
        double secondsPlayed;
        bool force;
        bool shows;
        std::function<void(Config&)> set = [](Config&) {};
    };
    // A placement's own cap stands in for the general interval: 0 lets an ad through at once and
    // 30 still holds it back at 20 seconds. With -1, 5 seconds is too soon, as it is without a
    // cap.
    const auto cap = [this](int seconds) {
        return [=, this](Config&) {
            AdSettings().CustomInterstitialCappingTime["win"].AndroidCapping = seconds;
        };
    };
    // The general interval is 15 seconds. Forcing skips it, but not the switch, the start level,
    // the placement list or the removal of ads. An empty entry in the list lets "win" through
    // although it is not named.
    const Case cases[] = {
        {"too soon", 14.5, false, false},
        {"on the interval", 15, false, true},
        {"forced", 0, true, true},
        {"off", 20, true, false, [](Config& c) { c.EnableInterstitialAd = false; }},
        {"level too low", 20, true, false, [](Config& c) { c.InterstitialAdStartLevel = 2; }},
        {"not listed", 20, true, false, [](Config& c) { c.InterstitialAdActivePlacements = {"lose"}; }},
        {"listed", 20, false, true, [](Config& c) { c.InterstitialAdActivePlacements = {"lose", "win"}; }},
        {"empty entry", 20, false, true, [](Config& c) { c.InterstitialAdActivePlacements = {"lose", ""}; }},
        {"first delay", 20, false, false, [](Config& c) { c.DelayFirstInterstitialAdInterval = 30; }},
        {"a later session's delay", 20, false, true, [](Config& c) { c.DelayFirstInterNewSession = 30; }},
        {"capped at 0", 0, false, true, cap(0)},
        {"capped at 30", 20, false, false, cap(30)},
        {"capped at -1", 5, false, false, cap(-1)},
        {"removed", 20, true, false, [this](Config&) { network->isRemoved = true; }},
        {"a later session's own delay", 20, false, false,
         [this](Config& c) {
             LaterSession();
             c.DelayFirstInterNewSession = 30;
         }},
        {"the first session's delay in a later one", 20, false, true,
         [this](Config& c) {
             LaterSession();
             c.DelayFirstInterstitialAdInterval = 30;
         }},
        // Stays displayed for the cases below.
        {"no first delay once one was displayed", 20, false, true,
         [this](Config& c) {
             Fire<InterstitialAdDisplayedSignal>();
             c.DelayFirstInterstitialAdInterval = 30;
         }},
    };
    // Half-second frames add up without rounding error, so 29 of them make exactly 14.5 seconds
    // and 30 land exactly on the interval.
    framesPerSecond = 2;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        network->isRemoved = false;
        Get<VeyraGameSessionData>().OpenTime = 1;
        // Ends the ad that the previous case may have left open and restarts the interval. It must
        // precede the clearing of `results`, because closing answers the pending callback.
        Fire<InterstitialAdClosedSignal>();
        results.clear();
        RunFrames(static_cast<int>(each.secondsPlayed * 2));
        // Undoes the previous case's changes to the pacing, so that `set` starts from the same
        // values each time.
        Pacing().FetchRemoteConfig();
        each.set(Pacing());

        EXPECT_EQ(ShowInterstitial(each.force), each.shows);
        EXPECT_EQ(network->TakeCalls(), each.shows ? Texts{"interstitial win"} : Texts{});
        // An accepted ad has not ended yet, so its callback is still outstanding here.
        EXPECT_EQ(results, each.shows ? std::vector<bool>{} : std::vector{false});
    }
}

TEST_F(AdRules, LongFramesAreNotPlayAndARewardRestartsTheInterval) {
    // Frames of 1.2 seconds: 20 of them make 24 seconds, well over the interval, yet none of it
    // counts as play.
    framesPerSecond = 1 / 1.2;
    RunFrames(20);
    EXPECT_FALSE(ShowInterstitial(false));

    // Frames of 0.9 seconds do count, and 20 of them make 18 seconds. An interstitial would now be
    // due, but the rewarded ad starts the interval again.
    framesPerSecond = 1 / 0.9;
    RunFrames(20);
    ShowRewarded("x2");
    WatchRewardedAd();
    EXPECT_FALSE(ShowInterstitial(false));

    RunFrames(20);
    EXPECT_TRUE(ShowInterstitial(false));
}

TEST_F(AdRules, EveryInterstitialEndsWithItsCallbackAndInputOn) {
    ShowInterstitial();
    EXPECT_FALSE(IsInputOn());
    Fire<InterstitialAdClosedSignal>();
    EXPECT_TRUE(IsInputOn());

    ShowInterstitial();
    Fire<InterstitialAdDisplayedFailedSignal>();
    EXPECT_TRUE(IsInputOn());

    // With no ad to show, the refusal is reported at once. The closing signal after it has no
    // callback left to answer, so there are three results and not four.
    network->hasAds = false;
    EXPECT_FALSE(ShowInterstitial());
    Fire<InterstitialAdClosedSignal>();
    EXPECT_THAT(results, ElementsAre(true, false, false));
    EXPECT_EQ(Get<VeyraAdsController>().WatchInterstitialAds(), 2);
}

// The second ad is requested while the first one's callback is running. The first callback must
// therefore be let go before it is called; clearing it afterwards would wipe out the second ad's,
// and `results` would stay empty.
TEST_F(AdRules, AnInterstitialStartedFromACallbackKeepsItsOwn) {
    Ads().ShowInterstitialAd("first", {this, [this] { ShowInterstitial(); }}, true);
    Fire<InterstitialAdClosedSignal>();
    Fire<InterstitialAdClosedSignal>();
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdRules, EveryRewardedAdEndsWithACallbackAndInputOn) {
    ShowRewarded("x2");
    EXPECT_FALSE(IsInputOn());
    WatchRewardedAd();
    EXPECT_TRUE(IsInputOn());

    ShowRewarded("x2");
    // The network refuses through its callback and then signals the failure as well. The two
    // together may produce just one false.
    network->refuse();
    Fire<RewardedAdShowFailedSignal>();
    EXPECT_TRUE(IsInputOn());

    network->hasAds = false;
    ShowRewarded("x2");
    EXPECT_TRUE(IsInputOn());
    auto& toast = Get<ToastController>();
    EXPECT_EQ(toast.txtToast->text, "There is no Ads!");
    RunFor(0.3);
    Shot();
    EXPECT_TRUE(toast.toastObj->IsActive());
    RunFor(0.8);
    EXPECT_FALSE(toast.toastObj->IsActive());

    // An empty placement, and rewarded ads being switched off, both grant the reward without an
    // ad, even though the network has none.
    ShowRewarded("");
    Pacing().EnableRewardedAd = false;
    ShowRewarded("x2");
    EXPECT_THAT(results, ElementsAre(true, false, false, true, true));
    EXPECT_EQ(Get<VeyraAdsController>().WatchRewardedAds(), 2);
}

// `other` stands first in the list and would get both requests. The rank of -1 moves the scripted
// network ahead for rewarded ads alone, so the interstitial does not reach it.
TEST_F(AdRules, OrdersRankTheNetworksForOneTypeOfAd) {
    const auto other = Get<IDependencyContainer>().Instantiate<DummyAdServiceIml>();
    const auto order =
        std::make_shared<AdServiceOrder>(AdServiceOrder{typeid(test::ScriptedNetwork), AdType::Rewarded, -1});
    const auto make = [&](VeyraAdServiceWrapper::All<AdServiceOrder> orders) {
        return VeyraAdServiceWrapper(Get<ILogService>(), Pacing(), Get<SignalBus>(), {other, network}, {},
                                     Get<VeyraAdsController>(), Get<VeyraGameSessionDataController>(), {},
                                     Get<ToastController>(), Get<VeyraLevelDataController>(),
                                     Get<ThirdPartiesConfig>(), Get<IScreenManager>(), *network,
                                     std::move(orders), *network, Get<NativeOverlayWrapper>());
    };
    VeyraAdServiceWrapper ads = make({order});
    ads.ShowInterstitialAd("win", {}, true);
    ads.ShowRewardedAd("x2", {});
    EXPECT_THAT(network->calls, ElementsAre("rewarded x2"));
    // Ranking the same network twice for the same type of ad is rejected on construction.
    EXPECT_THROW(make({order, order}), engine::ArgumentError);
}

TEST_F(AdRules, TheBreakAnnouncesTheAdAndPaysOnce) {
    AdSettings().EnableBreakAds = true;
    AdSettings().IsBreakAdsRewardCurrency = true;
    // Accepted already, although the network is not called until the popup has been up for a
    // while.
    EXPECT_TRUE(ShowInterstitial());
    RunFor(0.5);
    Shot();
    EXPECT_EQ(CurrentScreen(), "BreakAdsPopupPresenter");
    EXPECT_THAT(network->calls, IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return !network->calls.empty(); }, 1));
    Fire<InterstitialAdDisplayedSignal>();
    Fire<InterstitialAdClosedSignal>();
    // Long enough for the popup's own two-second delay to run out, so a second payment would show
    // in the coins.
    RunFor(3);
    EXPECT_EQ(CurrentScreen(), "");
    EXPECT_EQ(Coins(), 1);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(IsInputOn());
}

TEST_F(AdRules, ABreakThatLosesItsAdOrItsSceneReportsFalse) {
    AdSettings().EnableBreakAds = true;
    ShowInterstitial();
    // The popup goes with its scene before the ad is called, and the caller must still get an
    // answer.
    ChangeScene();
    RunFor(3);
    EXPECT_THAT(results, ElementsAre(false));

    ShowInterstitial();
    // The ad was there when the request was accepted and is gone when the break ends.
    network->hasAds = false;
    RunFor(3);
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_THAT(network->calls, IsEmpty());
    EXPECT_EQ(CurrentScreen(), "");
    EXPECT_TRUE(IsInputOn());

    network->hasAds = true;
    // Throws at the moment the ad is called, after the request was accepted. The error is logged
    // rather than passed on, so the test has to take it from the log or fail at its end.
    Get<SignalBus>().Subscribe<InterstitialAdCalledSignal>(
        {this, [] { throw engine::InvalidOperationError("The network has gone"); }});
    EXPECT_TRUE(ShowInterstitial());
    RunFor(3);
    EXPECT_THAT(results, ElementsAre(false, false, false));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("The network has gone")));
    EXPECT_EQ(CurrentScreen(), "");
    EXPECT_TRUE(IsInputOn());
}

TEST_F(AdRules, TheBannerWaitsForItsNetworkUnlessHiddenMeanwhile) {
    Get<SignalBus>().Subscribe<VeyraOnUpdateBannerStateSignal>(
        {this, [this](const auto& state) { results.push_back(state.IsActive); }});
    network->isStarted = false;
    Ads().ShowBannerAd();
    // Hiding withdraws the request that is still waiting. Neither the network's start nor a late
    // signal that a banner was presented may bring it back, so the network sees nothing but hides.
    Ads().HideBannerAd();
    EXPECT_THAT(results, ElementsAre(false, false));
    network->isStarted = true;
    RunFrames(2);
    Fire<BannerAdPresentedSignal>();
    EXPECT_THAT(network->TakeCalls(), ElementsAre("hide banner", "hide banner"));

    results.clear();
    Ads().ShowBannerAd();
    EXPECT_THAT(network->TakeCalls(), ElementsAre("banner"));
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdRules, ACollapsibleBannerRefreshesAndFallsBack) {
    Pacing().EnableCollapsibleBanner = true;
    Pacing().EnableCollapsibleBannerFallback = true;
    Pacing().CollapsibleBannerExpandOnRefreshInterval = 2;
    Ads().ShowBannerAd();
    // Covers one refresh, at 2 seconds. The failed load then switches to the plain banner, and the
    // 5 seconds after it must bring no further refresh.
    RunFor(2.5);
    Fire<CollapsibleBannerAdLoadFailedSignal>();
    RunFor(5);
    std::erase(network->calls, "hide banner");
    EXPECT_THAT(network->calls, ElementsAre("new collapsible", "collapsible", "banner"));
}

TEST_F(AdRules, TheRectangleRefreshesUntilHidden) {
    Pacing().EnableMrecRefreshInterval = true;
    Pacing().MrecRefreshInterval = 2;
    Ads().ShowMREC("win", {}, {});
    // A second request must replace the first one's refreshing, not add to it. In 4.5 seconds a
    // single timer refreshes at 2 and at 4, giving two pairs of destroy and show; two timers would
    // give four.
    Ads().ShowMREC("win", {}, {});
    RunFor(4.5);
    Ads().HideMREC("win", {});
    RunFor(5);
    EXPECT_THAT(network->calls,
                ElementsAre("mrec", "mrec", "destroy mrec", "mrec", "destroy mrec", "mrec", "hide mrec"));
}

TEST_F(AdRules, TheFirstOpenAdNeedsASecondSessionAndItsWindow) {
    // `second` is a time on the engine's clock, not a duration, so just the remainder is run
    // before the ad becomes ready.
    const auto readyAt = [this](double second) {
        RunFor(second - engine::Time().Seconds());
        network->hasAppOpenAd = true;
        RunFor(0.5);
        return network->TakeCalls();
    };
    // Ready in good time, but this is still the first session.
    EXPECT_THAT(readyAt(2), IsEmpty());
    StartNextSession();
    // Just inside the five-second window; the 5.1 below is just outside it.
    EXPECT_THAT(readyAt(4.9), ElementsAre("app open FirstOpen"));
    EXPECT_TRUE(Ads().IsOpenedAOAFirstOpen());
    StartNextSession();
    log.TakeInfos();
    EXPECT_THAT(readyAt(5.1), IsEmpty());
    EXPECT_THAT(log.TakeInfos(), testing::Contains(testing::MatchesRegex(
                                     "AOA loading time for first open over the threshold 5\\.[0-9]+ > 5!")));
}

// The ad is ready from the start, but the consent question holds it back. The answer comes after 6
// seconds, past the window, and must not release the ad.
TEST_F(AdRules, ConsentGivenAfterLoadingBringsNoFirstOpenAd) {
    StartNextSession();
    network->isAskingConsent = true;
    network->hasAppOpenAd = true;
    RunFor(6);
    network->isAskingConsent = false;
    RunFor(1);
    EXPECT_THAT(network->calls, IsEmpty());
}

TEST_F(AdRules, GreetsAReturningPlayer) {
    struct Case {
        const char* name;
        Texts shown;
        std::function<void()> set;
    };
    const Texts appOpen{"app open ResumeApp"};
    // Each return follows ten seconds away. When the interstitial is preferred but its interval
    // has not passed, the app-open ad is shown instead. The permission request is never reported
    // as finished, so its case stands last.
    const Case cases[] = {
        {"level and session too low", {}, [&] { Pacing().AOAResumeAdStartLevel = 2; }},
        {"the level is enough, and a failed attempt blocks nothing", appOpen, [] {}},
        {"not away for long", {}, [&] { Pacing().MinPauseSecondToShowAoaAd = 30; }},
        {"another network is wanted", {}, [&] { Pacing().UseAoaAdmob = true; }},
        {"the interstitial is too soon", appOpen, [&] { Pacing().IsIntersInsteadAoaResume = true; }},
        {"the interstitial instead",
         {"interstitial inter_aoa"},
         [&] {
             Pacing().IsIntersInsteadAoaResume = true;
             Pacing().InterstitialAdInterval = 0;
         }},
        {"back from a dialog", {}, [&] { Fire<OnRequestPermissionStartSignal>(); }},
    };
    network->hasAppOpenAd = true;
    for (const Case& each : cases) {
        Pacing().FetchRemoteConfig();
        // These three values let the app-open ad through; a case then changes what it is about.
        Pacing().UseAoaAdmob = false;
        Pacing().AOAResumeAdStartLevel = 1;
        Pacing().MinPauseSecondToShowAoaAd = 0;
        each.set();
        GoAwayFor(10);
        EXPECT_EQ(network->TakeCalls(), each.shown) << each.name;
        if (each.shown.empty()) continue;
        // Ends the ad just shown and lets more than a second pass, or the next return would count
        // as coming right after it.
        Fire<AppOpenFullScreenContentFailedSignal>();
        RunFor(1.1);
    }
}

TEST_F(AdRules, AReturnSoonAfterAFullScreenFlowBringsNoAppOpenAd) {
    struct Case {
        const char* name;
        std::function<void()> flow;
        bool shows;
    };
    // Makes a flow in which a rewarded ad ran and closed that many seconds ago.
    const auto ended = [this](double secondsAgo) {
        return [=, this] {
            Fire<RewardedAdDisplayedSignal>();
            Fire<RewardedAdClosedSignal>();
            RunFor(secondsAgo);
        };
    };
    const Case cases[] = {
        {"ended 0.9 s ago", ended(0.9), false},
        {"ended 1.1 s ago", ended(1.1), true},
        {"still in front",
         [this] {
             // Never reported as closed, so it blocks the ad however long ago it appeared.
             Fire<AttDisplayedSignal>();
             RunFor(5);
         },
         false},
        {"two ends 0.5 s apart, the first 1.1 s ago",
         [this] {
             // The second end comes 0.6 seconds before the return, which would block the ad if it
             // started the wait again. The first, 1.1 seconds ago, is the one that counts.
             Fire<InterstitialAdDisplayedSignal>();
             Fire<InterstitialAdClosedSignal>();
             RunFor(0.5);
             Fire<InterstitialAdDisplayedFailedSignal>();
             RunFor(0.6);
         },
         true},
        {"shown again after its end, which still counts",
         [this] {
             // The ad is reported as displayed again 0.5 seconds after its end. The end still
             // takes effect a second after it came, so the return at 1.1 seconds gets its ad.
             Fire<RewardedAdDisplayedSignal>();
             Fire<RewardedAdClosedSignal>();
             RunFor(0.5);
             Fire<RewardedAdDisplayedSignal>();
             RunFor(0.6);
         },
         true},
        {"an app-open ad that failed 1.1 s ago",
         [this] {
             Fire<AppOpenFullScreenContentOpenedSignal>();
             Fire<AppOpenFullScreenContentFailedSignal>();
             RunFor(1.1);
         },
         true},
    };
    Pacing().AOAResumeAdStartLevel = 1;
    Pacing().MinPauseSecondToShowAoaAd = 0;
    network->hasAppOpenAd = true;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Closes what the previous case may have left in front, the app-open ad or the dialog, and
        // waits until that end is more than a second old.
        Fire<AppOpenFullScreenContentClosedSignal>();
        Fire<AttClosedSignal>();
        RunFor(1.1);
        each.flow();
        // The ten seconds away do not count towards the second: the flow that ended 0.9 seconds
        // before still blocks the ad.
        GoAwayFor(10);
        EXPECT_EQ(network->TakeCalls(), each.shows ? Texts{"app open ResumeApp"} : Texts{});
    }
}

TEST_F(AdRules, TheBreakPopupClosesWithTheAdOrAfterItsDelayAndPaysOncePerOpening) {
    struct Case {
        const char* name;
        std::function<void()> ad;
        bool isRewarded;
        /// Seconds from opening; the ad comes at 0.5.
        double closesAt;
    };
    const Case cases[] = {
        {"displayed", [this] { Fire<InterstitialAdDisplayedSignal>(); }, true, 0.5},
        {"failed to display", [this] { Fire<InterstitialAdDisplayedFailedSignal>(); }, false, 0.5},
        {"not displayed in time", [] {}, true, 2},
        {"not displayed, without a reward", [] {}, false, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        AdSettings().IsBreakAdsRewardCurrency = each.isRewarded;
        const int coins = Coins();
        // Taken before the popup opens, since Open itself runs frames.
        const double opened = engine::Time().Seconds();
        const auto popup = Open<BreakAdsPopupPresenter>();
        EXPECT_EQ(popup->View().goRewardCurrency->IsActive(), each.isRewarded);
        if (each.isRewarded) EXPECT_EQ(popup->View().txtRewardCurrencyValue->text, "+1");

        RunFor(opened + 0.5 - engine::Time().Seconds());
        each.ad();
        if (each.closesAt > 0.5) {
            // Without news of an ad the popup stays its full two seconds: still open at 1.9,
            // closed at 2.1.
            RunFor(opened + each.closesAt - 0.1 - engine::Time().Seconds());
            EXPECT_EQ(popup->GetScreenStatus(), ScreenStatus::Opened);
            RunFor(0.2);
        }
        EXPECT_EQ(popup->GetScreenStatus(), ScreenStatus::Closed);
        // Late news of the same ad, while the popup closes.
        Fire<InterstitialAdClosedSignal>();
        RunFor(0.5);
        // One coin at most, although a closing signal followed the end of the popup.
        EXPECT_EQ(Coins() - coins, each.isRewarded ? 1 : 0);

        // The next opening keeps its own two seconds, whatever the last one left pending.
        const double reopened = engine::Time().Seconds();
        // After an ad at 0.5 seconds this opening comes about one second after the last. A timer
        // left over from that one would go off about a second in, well before the 1.9 checked
        // here.
        const auto next = Open<BreakAdsPopupPresenter>();
        RunFor(reopened + 1.9 - engine::Time().Seconds());
        EXPECT_EQ(next->GetScreenStatus(), ScreenStatus::Opened);
        RunFor(0.2);
        EXPECT_EQ(next->GetScreenStatus(), ScreenStatus::Closed);
        RunFor(0.5);
        EXPECT_EQ(CurrentScreen(), "");
    }
}

TEST_F(AdRules, TheNativeOverlayCountsDownAndIsThenCapped) {
    Pacing().NativeOverlayInterEnable = true;
    Pacing().NativeOverlayInterCappingTime = 1;
    Pacing().NativeOverlayInterCountdown = 3;
    Pacing().NativeOverlayInterShowAdsComplete = false;
    Pacing().InterstitialAdInterval = 0;
    const engine::Callback<bool> note(this, [this](bool wasShown) { results.push_back(wasShown); });
    // A rectangle is on screen first, so that the overlay has one to hide.
    Ads().ShowMREC("win", {}, {});
    Ads().ShowNativeOverlayInterAd("win", note, true);
    RunFor(2.5);
    Shot();
    // The countdown of 3 seconds still has half a second to go. Tap then waits for the button,
    // which covers the rest.
    EXPECT_FALSE(IsUsable("BtnClose"));

    Tap("BtnClose");
    RunFor(0.5);
    EXPECT_THAT(results, ElementsAre(false));
    // Falls under the cap, so this request goes to the network as an ordinary interstitial.
    Ads().ShowNativeOverlayInterAd("win", note, true);
    EXPECT_THAT(network->calls, ElementsAre("mrec", "hide mrec", "interstitial win"));
}

TEST_F(AdRules, TheCollapsibleFrameFollowsItsSignalAndItsButton) {
    // Registered in the scene's scope, which takes a new scene. The frame starts out hidden until
    // its signal arrives.
    ChangeScene([](auto& builder) { CollapsibleMrecInstaller::RegisterCollapsibleMREC(builder, nullptr); });
    RunFor(0.2);
    EXPECT_FALSE(IsUsable("BtnClose"));
    Fire(VeyraOnUpdateCollapMrecStateSignal{true, "win"});
    RunFrames();
    Shot();
    Tap("BtnClose");
    EXPECT_FALSE(IsUsable("BtnClose"));
}

}  // namespace
}  // namespace veyra
