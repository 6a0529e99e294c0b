/*
 * Opens the game's popups one at a time, taps their buttons by name and checks the data, the
 * current screen and the ad requests that follow. Connection and time are simulated: a test
 * switches the network on or off and then runs the clock to just before and just after a change is
 * due. Services that open popups by themselves are registered only in the tests that need them. An
 * empty screen name means that the popup has closed.
 */
#include "../scripted_ads_test.h"
#include "engine/device/device.h"
#include "template/features/game_features_setting.h"
#include "template/leaderboard/leaderboard_popup.h"
#include "template/popups/connect_error_popup.h"
#include "template/popups/item_unlock_popup.h"
#include "template/popups/no_internet_service.h"
#include "template/popups/suggest_popup.h"
#include "template/rating/rate_game_popup.h"
#include "template/rating/rate_us_service.h"
#include "template/rating/store_rating.h"
#include "template/screens/home/home_simple_screen.h"
#include "template/settings/blend_button_setting_popup.h"
#include "template/settings/setting_data_controller.h"
#include "template/settings/setting_popup.h"

namespace veyra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Popups : public test::ScriptedAdsTest {
protected:
    static void SetOnline(bool isOnline) { engine::System<engine::Device>().settings.isReachable = isOnline; }

    // Returns a start-up step that registers one service under its interfaces, for use with Start
    // or inside a larger step.
    template <class Service>
    static Configure With() {
        return
            [](engine::ContainerBuilder& builder) { builder.Register<Service>().AsImplementedInterfaces(); };
    }
    // Sound, music and vibration, in the order the expectations rely on.
    std::array<bool, 3> Switches() const {
        const auto& settings = Get<VeyraSettingDataController>();
        return {settings.IsSoundOn(), settings.IsMusicOn(), settings.IsVibrationOn()};
    }
    // Waits out the button's or the popup's animation, which a check made directly after a tap
    // would catch half way.
    void TapAndSettle(std::string_view name) {
        Tap(name);
        RunFor(0.7);
    }
};

TEST_F(Popups, SettingsFlipTheSwitches) {
    Start();
    const auto popup = Open<VeyraSettingPopupPresenter>();
    TapAndSettle("MusicButton");
    Shot();
    EXPECT_FALSE(popup->View().MusicButton->IsOn());
    Tap("VibrationButton");
    // The stored switches change at once, so no waiting is needed after the tap on vibration.
    EXPECT_THAT(Switches(), ElementsAre(true, false, false));
    TapAndSettle("btnClose");
    EXPECT_EQ(CurrentScreen(), "");
    // The view can still be read after closing and shows the last state.
    EXPECT_FALSE(popup->View().VibrationButton->IsOn());
}

TEST_F(Popups, SlidingSettingsFlipTheSwitches) {
    Start();
    Open<VeyraBlendButtonSettingPopupPresenter>();
    TapAndSettle("BtnSound");
    EXPECT_THAT(Switches(), ElementsAre(false, true, true));
    Shot();
    TapAndSettle("btnClose");
    EXPECT_EQ(CurrentScreen(), "");
}

TEST_F(Popups, ReconnectingTimesOutAndThenSucceedsOnce) {
    SetOnline(false);
    Start();
    int successes = 0;
    const auto popup = Open<VeyraConnectErrorPresenter>(VeyraConnectErrorModel{{this, [&] { ++successes; }}});
    Shot();
    Tap("Reconnect");
    // The attempt gives up after about five seconds: it is still running at 4.8 and the button is
    // usable again at 5.2.
    RunFor(4.8);
    EXPECT_EQ(popup->View().ButtonText->text, "Reconnecting");
    RunFor(0.4);
    EXPECT_TRUE(IsUsable("Reconnect"));

    SetOnline(true);
    // Being online again is not enough, the player has to tap once more.
    RunFor(2);
    Tap("Reconnect");
    // A second click during the running attempt goes straight to the handler. It must not lead to
    // a second success.
    popup->View().Reconnect->onClick();
    RunFor(0.8);
    // Even with a connection the success is reported with a delay, not at the tap.
    EXPECT_EQ(successes, 0);
    RunFor(6);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(CurrentScreen(), "");
}

TEST_F(Popups, DisposingTheConnectErrorPopupCancelsItsReconnecting) {
    SetOnline(false);
    Start();
    int successes = 0;
    const auto popup = Open<VeyraConnectErrorPresenter>(VeyraConnectErrorModel{{this, [&] { ++successes; }}});
    Tap("Reconnect");
    RunFor(1);
    // The attempt is one second old here and would have succeeded once the connection came back.
    popup->Dispose();
    SetOnline(true);
    RunFor(6);
    EXPECT_EQ(successes, 0);
    // Disposing the presenter does not close the screen, and the cancelled attempt no longer does
    // so either.
    EXPECT_EQ(CurrentScreen(), "VeyraConnectErrorPresenter");
}

TEST_F(Popups, TheWatchdogPausesTheGameForEachLoss) {
    Start(With<VeyraNoInternetService>());
    // The settings exist only after the start. No extra delay is set, yet the loss is noticed some
    // time after 1.9 seconds.
    Get<GameFeaturesSetting>().noInternetConfig = {.DelayToCheck = 0, .PauseGameByTimeScale = true};
    Open<VeyraHomeSimpleScreenPresenter>();
    // The second round shows that the watchdog goes on watching after a successful reconnection.
    for (int loss = 0; loss < 2; ++loss) {
        SetOnline(false);
        RunFor(1.9);
        EXPECT_EQ(engine::Time().scale, 1);
        RunFor(6);
        EXPECT_EQ(CurrentScreen(), "VeyraConnectErrorPresenter");
        EXPECT_EQ(engine::Time().scale, 0);

        SetOnline(true);
        Tap("Reconnect");
        RunFor(5);
        EXPECT_EQ(engine::Time().scale, 1);
    }
}

TEST_F(Popups, TheSuggestionAsksForAnAdAndCanBeDeclined) {
    Start();
    Open<VeyraSuggestPopupPresenter>(VeyraSuggestPopupModel{"BusCar", "BusCarIcon", "School Bus"});
    Shot();
    Tap("buttonClaim");
    // The list is compared as a whole, so opening the popup alone has asked for no ad.
    EXPECT_THAT(network->calls, ElementsAre("rewarded Suggest"));
    WatchRewardedAd();
    TapAndSettle("buttonClose");
    EXPECT_EQ(CurrentScreen(), "");
}

TEST_F(Popups, AnItemIsUnlockedOnlyAfterItsAd) {
    Start();
    Open<VeyraItemUnlockPopupPresenter>(VeyraItemUnlockPopupModel{"BusCar"});
    Shot();
    Tap("btnGet");
    EXPECT_THAT(network->calls, ElementsAre("rewarded unlock"));
    // Asking for the ad does not yet give the item, only watching it to the end does.
    EXPECT_NE(Inventory().GetItemData("BusCar")->CurrentStatus, Status::Owned);
    WatchRewardedAd();
    EXPECT_EQ(Inventory().GetItemData("BusCar")->CurrentStatus, Status::Owned);
}

TEST_F(Popups, RatingIsAskedOnceASessionUntilAllStarsAreGiven) {
    // Makes a fresh visit to the home screen and tells whether the rating popup came up. The
    // settings are written on each call, because a new session has a new container.
    const auto isAsked = [this] {
        Get<GameFeaturesSetting>().rateUsConfig = {.SessionToShow = 1, .DelayInSecondsTillShow = 0};
        ChangeScene();
        Open<VeyraHomeSimpleScreenPresenter>();
        RunFor(1);
        return IsUsable("laterButton");
    };
    const auto rateUsOnly = [](engine::ContainerBuilder& builder) {
        With<VeyraRateUsService>()(builder);
        builder.RegisterBuildCallback([](engine::Container& container) {
            // Keeps the daily reward from opening by itself on the home screen, where it would get
            // in the way of the rating popup.
            container.Resolve<GameFeaturesSetting>().dailyRewardConfig = {.isCustomScreenTrigger = true};
        });
    };
    Start(rateUsOnly);
    ASSERT_TRUE(isAsked());
    // Without a chosen star the rating cannot be sent.
    EXPECT_FALSE(IsUsable("yesButton"));
    TapAndSettle("star4");
    Shot();
    TapAndSettle("yesButton");
    // Four stars end the question for this session only, so the next one asks again.
    EXPECT_FALSE(isAsked());

    StartNextSession(rateUsOnly);
    ASSERT_TRUE(isAsked());
    Tap("star5");
    Tap("yesButton");
    StartNextSession(rateUsOnly);
    // Five stars are remembered across sessions, and that stops the question for good.
    EXPECT_TRUE(Get<VeyraStoreRatingHandler>().IsRated());
    EXPECT_FALSE(isAsked());
}

TEST_F(Popups, TheLeaderboardClimbsAndClosesItself) {
    Start();
    const auto popup = Open<VeyraLeaderBoardPopupPresenter>();
    // A higher level gives a smaller rank number, and the steps differ in size along the way.
    for (const auto& [level, rank] :
         {std::pair{0, 68365}, {1, 50227}, {100, 11008}, {200, 156}, {201, 70}, {202, 5}}) {
        EXPECT_EQ(popup->GetRankWithLevel(level), rank) << level;
    }
    VeyraLeaderboardPopupView& view = popup->View();
    // The climb from level 0 to level 1 covers 68365 - 50227 = 18138 places, and the list holds
    // eight rows more.
    EXPECT_EQ(view.Adapter->ItemCount(), 18146);
    EXPECT_THAT(view.BetterThanText->text, HasSubstr("33.33%"));

    RunFor(5);
    Shot();
    const auto* you = view.YourRankerParentTransform->GetComponentInChildren<VeyraLeaderboardItemView>();
    EXPECT_EQ(you->RankText->text, "#50227");
    EXPECT_EQ(you->RankUpText->text, "18138");
    // Both shares fit a field of about 102547 players: 1 - 68365 / 102547 is 33.33%, and 1 - 50227
    // / 102547 is 51.02%.
    EXPECT_THAT(view.BetterThanText->text, HasSubstr("51.02%"));
    RunFor(2.5);
    EXPECT_EQ(CurrentScreen(), "");

    Open<VeyraLeaderBoardPopupPresenter>();
    TapAndSettle("btnClose");
    // Closed in the middle of the climb, the popup must stop its animation. The text stays as it
    // was and the player's own row is removed.
    const std::string whenClosed = view.BetterThanText->text;
    RunFor(5);
    EXPECT_EQ(view.BetterThanText->text, whenClosed);
    EXPECT_TRUE(view.YourRankerParentTransform->Children().empty());
}

}  // namespace
}  // namespace veyra
