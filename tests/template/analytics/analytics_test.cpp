#include "../scripted_ads_test.h"
#include "engine/device/device.h"
#include "services/analytics/analytic_signals.h"
#include "template/analytics/analytic_handler.h"
#include "template/progress/level_data_controller.h"
#include "template/settings/setting_popup.h"

namespace veyra {
namespace {

using namespace kivo;
using test::Texts;
using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public test::ScriptedAdsTest {
protected:
    Analytics() {
        Start(Listening());
        names.clear();
    }

    Configure Listening() {
        return [this](engine::ContainerBuilder& builder) {
            builder.RegisterBuildCallback([this](engine::Container& container) {
                container.Resolve<SignalBus>().Subscribe<EventTrackedSignal>({this, &Analytics::Note});
            });
        };
    }

    void Note(const EventTrackedSignal& signal) {
        const auto* custom = signal.TrackedEvent.As<CustomEvent>();
        names.emplace_back(custom ? custom->EventName : signal.TrackedEvent.Class().Name());
        AnalyticValues& values = parameters[names.back()];
        if (custom) values = custom->EventProperties.value_or(AnalyticValues{});
        const engine::Ref event = signal.TrackedEvent.GetRef();
        for (const auto& field : event.type->fields)
            values[std::string(field.name)] = ToAnalyticValue(field.Of(event));
        for (const auto& [name, value] : signal.ChangedProps.value_or(AnalyticValues{}))
            properties[name] = TextOf(value);
    }

    Texts TakeNames() { return std::exchange(names, {}); }
    std::string Parameter(const std::string& event, const std::string& name) {
        return TextOf(parameters.at(event).at(name));
    }
    VeyraLevelDataController& Levels() { return Get<VeyraLevelDataController>(); }

    Texts names;
    std::map<std::string, AnalyticValues> parameters;
    std::map<std::string, std::string> properties;
};

TEST_F(Analytics, FollowsAnAttemptFromStartToEnd) {
    Levels().PlayCurrentLevel();
    Levels().LoseCurrentLevel();
    EXPECT_THAT(TakeNames(), ElementsAre("LevelStart", "vy_level_start", "play_level_1", "LevelFailed",
                                         "vy_level_end", "CompleteLevel1"));
    EXPECT_EQ(Parameter("vy_level_end", "attempts"), "0");
    const std::string firstAttempt = Parameter("vy_level_end", "ID");
    EXPECT_EQ(firstAttempt, Parameter("vy_level_start", "ID"));

    Levels().PlayCurrentLevel();
    names.clear();
    Levels().PassCurrentLevel();
    EXPECT_THAT(TakeNames(), ElementsAre("LevelPassed", "FirstWin", "vy_level_end", "CompleteLevel1"));
    EXPECT_NE(Parameter("vy_level_end", "ID"), firstAttempt);
    EXPECT_EQ(Parameter("vy_level_end", "attempts"), "2");
    EXPECT_EQ(Parameter("vy_level_end", "context"), "1");
    EXPECT_EQ(properties["level_max"], "1");

    Levels().SelectLevel(1);
    Levels().PlayCurrentLevel();
    EXPECT_EQ(Parameter("LevelStart", "restart"), "True");
}

TEST_F(Analytics, QuittingAbandonsTheLevelAndTheNextRunKnowsItsAge) {
    engine::System<engine::Device>().Quit();
    EXPECT_EQ(Parameter("vy_level_end", "level_abandoned"), "1");

    Relaunch();
    engine::Time().Skip(3 * 24 * 3600);
    Start(Listening());
    Levels().PlayCurrentLevel();
    EXPECT_EQ(properties["days_played"], "2");
    EXPECT_EQ(properties["retention"], "3");
}

TEST_F(Analytics, CountsAdsAndCurrency) {
    Ads().ShowInterstitialAd("win", {}, true);
    Fire(InterstitialAdDisplayedSignal{{"win"}});
    Fire(InterstitialAdClosedSignal{{"win"}});
    EXPECT_THAT(TakeNames(),
                ElementsAre("InterstitialAdEligible", "Inters_Eligible_win", "InterstitialAdCalled",
                            "ShowInterstitialAds", "Inters_Display_win", "InterstitialAdsSuccess"));
    EXPECT_EQ(properties["total_interstitial_ads"], "1");

    Inventory().AddCurrency(30, "Coin", "win");
    Inventory().AddCurrency(-10, "Coin", "shop");
    Fire(RewardedInterstitialAdCompletedSignal{{"gift"}});
    Fire(RewardedSkippedSignal{{"x2"}});
    EXPECT_THAT(TakeNames(),
                ElementsAre("EarnVirtualCurrency", "SpendVirtualCurrency", "RewardedAdsSuccess"));
    EXPECT_EQ(Parameter("SpendVirtualCurrency", "value"), "-10");
    EXPECT_EQ(Parameter("RewardedAdsSuccess", "result"), "skip");
    EXPECT_EQ(properties["total_earned"], "30");
    EXPECT_EQ(properties["total_spent"], "10");
}

TEST_F(Analytics, ReportsRevenueAndItsMilestones) {
    const auto earn = [this](const char* format, double revenue) {
        Fire(AdRevenueSignal{{.AdFormat = format, .Revenue = revenue}});
        return TakeNames();
    };
    EXPECT_THAT(earn("BANNER", 9), ElementsAre("ad_impression"));
    EXPECT_THAT(earn("MREC", 9), ElementsAre("ad_impression", "mrec_show_success"));
    for (int i = 1; i <= 5; ++i) earn("INTER", i);
    EXPECT_THAT(earn("REWARDED", 6), ElementsAre("ad_impression", "ad_engagement_value_2", "ad_impression_2",
                                                 "ad_engagement_value_3", "ad_impression_3",
                                                 "ad_engagement_value_6", "ad_impression_6"));
    EXPECT_EQ(std::get<double>(parameters["ad_impression_3"].at("revenue")), 4 + 5 + 6);
}

TEST_F(Analytics, NamesScreensAndFallsSilentWhenDisposed) {
    Open<VeyraSettingPopupPresenter>();
    Tap("SoundButton");
    EXPECT_THAT(names, testing::Contains("EnterVeyraSetting"));
    EXPECT_THAT(TakeNames(), testing::Not(testing::Contains("ButtonClick")));

    Get<VeyraAnalyticHandler>().Dispose();
    Fire<InterstitialAdClosedSignal>();
    Levels().PlayCurrentLevel();
    EXPECT_THAT(names, IsEmpty());
}

}  // namespace
}  // namespace veyra
