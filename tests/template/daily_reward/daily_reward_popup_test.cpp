/*
 * Plays through days of the game by moving the clock, and checks when the daily reward popup comes
 * up, what it pays and which days it offers for an ad. A visit skips time, changes the scene and
 * opens the home screen, after which the popup appears by itself or stays away. Settings live in
 * the running container and are written after the start, while a changed reward table has to be in
 * place before it.
 */
#include "template/daily_reward/daily_reward_popup.h"

#include "../scripted_ads_test.h"
#include "engine/device/local_notifications.h"
#include "template/daily_reward/daily_reward_service.h"
#include "template/features/game_features_setting.h"
#include "template/screens/home/home_tap_to_play_screen.h"

namespace veyra {
namespace {

using Strategy = PreReceiveDailyRewardStrategy;
using testing::ElementsAre;

constexpr const char* kPopup = "VeyraDailyRewardPopupPresenter";

class DailyRewardPopup : public test::ScriptedAdsTest {
protected:
    // Starts first, because the settings are resolved from the container. The assignment replaces
    // the whole struct, so fields not named here return to their defaults.
    void StartWith(Strategy strategy, bool showOnFirstOpen = true) {
        Start();
        Config() = {.preReceiveDailyRewardStrategy = strategy, .showOnFirstOpen = showOnFirstOpen};
    }
    // Zero days means another visit on the same day. The final second gives the popup time to
    // open.
    void ComeHomeAfter(int days) {
        engine::Time().Skip(days * 24 * 3600);
        ChangeScene();
        Open<VeyraHomeTapToPlayScreenPresenter>();
        RunFor(1);
    }
    DailyRewardConfig& Config() { return Get<GameFeaturesSetting>().dailyRewardConfig; }
    VeyraDailyRewardPackAdapter& Packs() {
        return *Await(Get<kivo::IScreenManager>().GetScreen<VeyraDailyRewardPopupPresenter>())
                    ->View()
                    .dailyRewardPackAdapter;
    }
    // Days count from 1 and the adapter's indices from 0.
    VeyraDailyRewardPackView& Day(int day) { return Packs().GetPresenterAtIndex(day - 1)->View(); }
    std::vector<int> DaysForAds() {
        std::vector<int> days;
        for (int day = 1; day <= 7; ++day) {
            if (Day(day).objClaimByAds->IsActive()) days.push_back(day);
        }
        return days;
    }
};

TEST_F(DailyRewardPopup, PaysEachDayOfAWeekAndStartsOver) {
    StartWith(Strategy::None);
    int total = 0;
    // Seven rewards make a week, and the eighth visit pays 50 again for day 1, since 7 % 7 + 1 =
    // 1.
    for (int visit = 0; const int reward : {50, 75, 100, 150, 200, 300, 500, 50}) {
        ComeHomeAfter(1);
        ASSERT_EQ(CurrentScreen(), kPopup);
        EXPECT_EQ(Day(visit % 7 + 1).txtDayLabel->text, "TODAY");
        if (visit++ == 2) Shot();
        Tap("btnClaim");
        EXPECT_EQ(Coins(), total += reward);
        // The counter has been raised by now, so it equals the number of claims made. The car
        // comes with the seventh.
        EXPECT_EQ(Inventory().GetItemData("UnicornCar")->CurrentStatus == Status::Owned, visit >= 7);
        RunFor(2);
        EXPECT_NE(CurrentScreen(), kPopup);
    }
    // Today's reward is already taken, so a second visit on the same day brings no popup.
    ComeHomeAfter(0);
    EXPECT_NE(CurrentScreen(), kPopup);
}

TEST_F(DailyRewardPopup, StaysAwayOnTheFirstRunUnlessForced) {
    StartWith(Strategy::None, false);
    ComeHomeAfter(0);
    EXPECT_NE(CurrentScreen(), kPopup);
    // Allowing the popup later on the same day does not bring it up either. Only the forced call
    // below does.
    Config().showOnFirstOpen = true;
    ComeHomeAfter(0);
    EXPECT_NE(CurrentScreen(), kPopup);

    auto& device = engine::System<engine::LocalNotifications>();
    // Clears earlier reminders, so the count at the end shows that this opening leaves exactly
    // one.
    device.CancelAll();
    Get<VeyraDailyRewardService>().ShowDailyRewardPopupAsync(true);
    RunFor(1);
    EXPECT_EQ(CurrentScreen(), kPopup);
    EXPECT_EQ(device.Scheduled().size(), 1u);
}

TEST_F(DailyRewardPopup, SellsTheNextDayForAnAd) {
    StartWith(Strategy::NextDay);
    ComeHomeAfter(0);
    TapOn(*Day(1).btnClaim);
    TapOn(*Day(3).btnClaim);
    // Day 1 was free and day 3 is too far ahead, so neither tap asks for an ad.
    EXPECT_THAT(network->calls, testing::Not(testing::Contains("rewarded DailyReward")));
    EXPECT_THAT(DaysForAds(), ElementsAre(2));

    TapOn(*Day(2).btnClaim);
    WatchRewardedAd();
    RunFor(3);
    Shot();
    EXPECT_EQ(Coins(), 50 + 75);
    EXPECT_THAT(DaysForAds(), ElementsAre(3));

    Tap("btnClose");
    RunFor(1);
    // Custom offers the days marked true. Day 1 is marked but already claimed and day 6 is marked
    // false, which leaves day 5.
    Config() = {.preReceiveDailyRewardStrategy = Strategy::Custom,
                .preReceiveConfig = {{1, true}, {5, true}, {6, false}}};
    Open<VeyraDailyRewardPopupPresenter>(VeyraDailyRewardPopupModel{});
    EXPECT_THAT(DaysForAds(), ElementsAre(5));
}

TEST_F(DailyRewardPopup, PaysADayOutOfSightInATableThatHasGrown) {
    std::string table =
        "Day,PackImage,RewardId,RewardValue,RewardImage,Position,Size,SpoilReward,ShowValue\n";
    // Day n pays n coins, and day 3 alone has a pack image.
    for (int day = 1; day <= 30; ++day)
        table += fmt::format("{0},{1},Coin,{0},icon_coin,,,false,true\n", day, day == 3 ? "icon_chest" : "");
    SetTable("VeyraDailyReward", table);
    StartWith(Strategy::None);
    // The saved list knows two of the thirty days, so unlocking day 30 has to cope with a list
    // that is too short.
    Get<VeyraDailyRewardData>().RewardStatus = {RewardStatus::Unlocked, RewardStatus::Locked};
    Get<VeyraDailyRewardController>().UnlockDailyReward(30);

    Open<VeyraDailyRewardPopupPresenter>(VeyraDailyRewardPopupModel{});
    EXPECT_TRUE(Day(2).coverImg->Object().IsActive());
    // A day with a pack image lists no separate items.
    EXPECT_EQ(Day(3).dailyRewardItemAdapter->ItemCount(), 0);
    Tap("btnClaim");
    // One claim pays both unlocked days, 1 and 30, without scrolling to the last.
    EXPECT_EQ(Coins(), 1 + 30);
}

}  // namespace
}  // namespace veyra
