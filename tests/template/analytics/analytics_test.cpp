#include <fstream>

#include <nlohmann/json.hpp>

#include "../scripted_ads_test.h"
#include "engine/core/json.h"
#include "engine/device/device.h"
#include "framework/application/application_signals.h"
#include "services/analytics/analytic_signals.h"
#include "template/analytics/analytic_handler.h"
#include "template/progress/level_data_controller.h"
#include "template/progress/level_signals.h"
#include "template/settings/setting_popup.h"

namespace veyra {
namespace {

using namespace kivo;
using test::Texts;
using testing::ElementsAre;

class Analytics : public test::ScriptedAdsTest {
protected:
    Analytics() {
        Start(Listening());
        // Only the names from the launch are dropped. Parameters and properties recorded during it
        // stay, and later events overwrite them.
        names.clear();
    }

    Configure Listening() {
        return [this](engine::ContainerBuilder& builder) {
            // Subscribing in a build callback puts the listener in place as soon as the container
            // exists, before the test body runs.
            builder.RegisterBuildCallback([this](engine::Container& container) {
                container.Resolve<SignalBus>().Subscribe<EventTrackedSignal>({this, &Analytics::Note});
            });
        };
    }

    void Note(const EventTrackedSignal& signal) {
        const auto* custom = signal.TrackedEvent.As<CustomEvent>();
        // A custom event is known by its own EventName, any other by its class name, which is why
        // lists mix names such as vy_level_start and LevelStart.
        names.emplace_back(custom ? custom->EventName : signal.TrackedEvent.Class().Name());
        AnalyticValues& values = parameters[names.back()];
        // A custom event replaces what its predecessor of the same name left, so a property
        // missing this time does not linger. The reflected fields are then written on top for both
        // kinds.
        if (custom) values = custom->EventProperties.value_or(AnalyticValues{});
        const engine::Ref event = signal.TrackedEvent.GetRef();
        for (const auto& field : event.type->fields)
            values[std::string(field.name)] = ToAnalyticValue(field.Of(event));
        // Properties accumulate over the whole test and the latest value wins, so a check can read
        // one that an earlier event set.
        for (const auto& [name, value] : signal.ChangedProps.value_or(AnalyticValues{}))
            properties[name] = TextOf(value);
    }

    Texts TakeNames() { return std::exchange(names, {}); }
    /// What reached the stand-ins since the last call, a line each: service, name and parameters.
    Texts TakeSent() {
        // The whole file is read again on each call and sent_ tells how many lines were already
        // handed out. With sent_ at 4 and 7 lines in the file, the last 3 are returned.
        std::ifstream file(engine::System<engine::Device>().DataPath() / "analytics.jsonl");
        Texts lines;
        for (std::string text; std::getline(file, text);) {
            const engine::Json line = engine::ParseJson(text);
            lines.push_back(fmt::format("{} {} {}", line["service"].get<std::string>(),
                                        line["name"].get<std::string>(), line["parameters"].dump()));
        }
        // The min keeps the start within the list when the file is missing or has become shorter;
        // the result is then empty and counting resumes from the new length.
        Texts fresh(lines.begin() + static_cast<std::ptrdiff_t>(std::min(sent_, lines.size())), lines.end());
        sent_ = lines.size();
        return fresh;
    }
    // Reads the most recent event of that name. Both lookups use at(), so an event or parameter
    // that was never recorded throws instead of comparing as empty text.
    std::string Parameter(const std::string& event, const std::string& name) {
        return TextOf(parameters.at(event).at(name));
    }
    VeyraLevelDataController& Levels() { return Get<VeyraLevelDataController>(); }

    Texts names;
    std::map<std::string, AnalyticValues> parameters;
    std::map<std::string, std::string> properties;

private:
    std::size_t sent_ = 0;
};

TEST_F(Analytics, FollowsAnAttemptFromStartToEnd) {
    Levels().PlayCurrentLevel();
    Levels().LoseCurrentLevel();
    EXPECT_THAT(TakeNames(), ElementsAre("LevelStart", "vy_level_start", "play_level_1", "LevelFailed",
                                         "vy_level_end", "CompleteLevel1"));
    EXPECT_EQ(Parameter("vy_level_end", "attempts"), "0");
    // Copied now because the next vy_level_end overwrites the stored parameters. The ID is shared
    // by the start and end of one attempt and differs for the next.
    const std::string firstAttempt = Parameter("vy_level_end", "ID");
    EXPECT_EQ(firstAttempt, Parameter("vy_level_start", "ID"));

    Levels().PlayCurrentLevel();
    // Drops the events of the second start, so the list below holds only those of the win.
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
    // No level is finished here, so the vy_level_end read below comes from quitting.
    engine::System<engine::Device>().Quit();
    EXPECT_EQ(Parameter("vy_level_end", "level_abandoned"), "1");

    Relaunch();
    // Three days pass before the new run starts, so it sees the later date. Retention is then 3,
    // the days gone by, while days_played is 2, for the two days with a launch. The new run builds
    // a new container, hence the second Listening().
    engine::Time().Skip(3 * 24 * 3600);
    Start(Listening());
    Levels().PlayCurrentLevel();
    EXPECT_EQ(properties["days_played"], "2");
    EXPECT_EQ(properties["retention"], "3");
}

TEST_F(Analytics, CountsAdsAndCurrency) {
    Ads().ShowInterstitialAd("win", {}, true);
    // The display and close signals are fired by hand; the call above accounts only for the
    // eligible and called events.
    Fire(InterstitialAdDisplayedSignal{{"win"}});
    Fire(InterstitialAdClosedSignal{{"win"}});
    EXPECT_THAT(TakeNames(),
                ElementsAre("InterstitialAdEligible", "Inters_Eligible_win", "InterstitialAdCalled",
                            "ShowInterstitialAds", "Inters_Display_win", "InterstitialAdsSuccess"));
    EXPECT_EQ(properties["total_interstitial_ads"], "1");

    // The sign selects the event: 30 is earned and -10 is spent. The event keeps the minus sign,
    // while total_spent adds up the size of the amount and reads 10.
    Inventory().AddCurrency(30, "Coin", "win");
    Inventory().AddCurrency(-10, "Coin", "shop");
    Fire(RewardedInterstitialAdCompletedSignal{{"gift"}});
    Fire(RewardedSkippedSignal{{"x2"}});
    // Four actions give three names. The one RewardedAdsSuccess carries the result skip, so the
    // completed rewarded interstitial added none.
    EXPECT_THAT(TakeNames(),
                ElementsAre("EarnVirtualCurrency", "SpendVirtualCurrency", "RewardedAdsSuccess"));
    EXPECT_EQ(Parameter("SpendVirtualCurrency", "value"), "-10");
    EXPECT_EQ(Parameter("RewardedAdsSuccess", "result"), "skip");
    EXPECT_EQ(properties["total_earned"], "30");
    EXPECT_EQ(properties["total_spent"], "10");
}

TEST_F(Analytics, ReportsRevenueAndItsMilestones) {
    // Taking the names on each call empties the list, so each result belongs to one impression and
    // the loop below can ignore its own.
    const auto earn = [this](const char* format, double revenue) {
        Fire(AdRevenueSignal{{.AdFormat = format, .Revenue = revenue}});
        return TakeNames();
    };
    EXPECT_THAT(earn("BANNER", 9), ElementsAre("ad_impression"));
    EXPECT_THAT(earn("MREC", 9), ElementsAre("ad_impression", "mrec_show_success"));
    for (int i = 1; i <= 5; ++i) earn("INTER", i);
    // This is the sixth impression that counts, and 2, 3 and 6 all divide it. Banner and MREC stay
    // out of the count; with them it would be the eighth and 3 would not fit.
    EXPECT_THAT(earn("REWARDED", 6), ElementsAre("ad_impression", "ad_engagement_value_2", "ad_impression_2",
                                                 "ad_engagement_value_3", "ad_impression_3",
                                                 "ad_engagement_value_6", "ad_impression_6"));
    // A milestone sums the impressions since its last one. The first group of three gave 1 + 2 + 3
    // = 6, which this group replaces with 15. The std::get also requires the value to be stored as
    // a double.
    EXPECT_EQ(std::get<double>(parameters["ad_impression_3"].at("revenue")), 4 + 5 + 6);
}

TEST_F(Analytics, GameMomentsReachTheTrackersInThePartnersScheme) {
    struct Case {
        const char* name;
        std::function<void()> moment;
        Texts sent;
    };
    // Each expected line is compared as text, so value types matter: one service gets the ad total
    // as the string "1", the other as the number 1. The rows share one run and its counters, so
    // their order matters to totals.
    const Case cases[] = {
        {"interstitial displayed",
         [this] {
             Ads().ShowInterstitialAd("win", {}, true);
             Fire(InterstitialAdDisplayedSignal{{"win"}});
         },
         {R"(firebase set_user_property {"total_interstitial_ads":"1"})",
          R"(firebase inter_show_success {"internet_available":"true","placement":"win"})",
          R"(bytebrew set_user_attribute {"total_interstitial_ads":1})",
          R"(bytebrew show_interstitial_ads {"internet_available":"True","placement":"win"})"}},
        {"interstitial closed",
         [this] { Fire(InterstitialAdClosedSignal{{"win"}}); },
         {R"(firebase interstitial_ads_success {"placement":"win"})",
          R"(bytebrew interstitial_ads_success {"placement":"win"})"}},
        {"rewarded ad skipped",
         [this] { Fire(RewardedSkippedSignal{{"x2"}}); },
         {R"(firebase rewarded_show_success {"placement":"x2","result":"skip"})",
          R"(bytebrew rewarded_ads_success {"placement":"x2","result":"skip"})"}},
        {"reward earned",
         [this] { Fire(RewardedAdCompletedSignal{{"x2"}}); },
         {R"(firebase rewarded_show_success {"placement":"x2","result":"success"})"}},
        {"rewarded ad offered",
         [this] { Fire(RewardedAdOfferSignal{{"x2"}}); },
         {R"(firebase ads_reward_offer {"placement":"x2"})"}},
        {"rewarded ad loaded",
         [this] { Fire(RewardedAdLoadedSignal{{"x2"}, 120}); },
         {R"(firebase ads_rewarded_downloaded {"place":"x2","loading_milis":120})"}},
        {"rewarded ad called and displayed",
         [this] {
             Ads().ShowRewardedAd("x2", {});
             Fire(RewardedAdDisplayedSignal{{"x2"}});
         },
         {R"(firebase ads_reward_eligible {"placement":"x2"})", R"(firebase ads_rewarded_called {})",
          R"(firebase set_user_property {"total_rewarded_ads":"1"})",
          R"(firebase show_rewarded_ads {"internet_available":"true","placement":"x2"})"}},
        {"app-open ad shown",
         [this] { Fire(AppOpenFullScreenContentOpenedSignal{{"ResumeApp"}}); },
         {R"(firebase aoa_show_success {"placement":"ResumeApp"})",
          R"(bytebrew app_open_full_screen_content_opened {"placement":"ResumeApp"})"}},
        {"level played again and lost",
         [this] {
             // The level is passed first so that the second start counts as a restart. No frame
             // runs inside the moment, which keeps time_spent at 0.
             Levels().PlayCurrentLevel();
             Levels().PassCurrentLevel();
             Levels().SelectLevel(1);
             Levels().PlayCurrentLevel();
             Levels().LoseCurrentLevel();
         },
         {R"(firebase level_start {"level":1,"restart":"true"})",
          R"(firebase level_passed {"level":1,"time_spent":0})",
          R"(firebase level_failed {"level":1,"time_spent":0})"}},
        {"level skipped",
         [this] { Fire(LevelSkippedSignal{2, "classic", 7}); },
         {R"(firebase level_skipped {"level":2,"time":7})"}},
    };
    RunFrames();
    // Discards what the launch sent, so the first row sees only its own lines.
    TakeSent();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.moment();
        RunFrames();
        // A moment may send more than its row lists; only the listed lines are required, in any
        // order.
        EXPECT_THAT(TakeSent(), testing::IsSupersetOf(each.sent));
    }
}

TEST_F(Analytics, NamesScreensAndFallsSilentWhenDisposed) {
    Open<VeyraSettingPopupPresenter>();
    Tap("SoundButton");
    EXPECT_THAT(names, testing::Contains("EnterVeyraSetting"));
    // The check above leaves the names in place, and this one takes them, so the list is empty
    // before the handler is disposed.
    EXPECT_THAT(TakeNames(), testing::Not(testing::Contains("ButtonClick")));

    Get<VeyraAnalyticHandler>().Dispose();
    Fire<InterstitialAdClosedSignal>();
    Levels().PlayCurrentLevel();
    Fire(TutorialCompletionSignal{true, "drive"});
    Fire(RewardedAdCompletedSignal{{"x2"}});
    Fire(RewardedSkippedSignal{{"x2"}});
    Fire(AppOpenClickedSignal{{"ResumeApp"}});
    // Two interstitial impressions would reach the milestone of 2 with a live handler, so the
    // missing ad_impression_2 shows that its counting has stopped.
    for (int i = 0; i < 2; ++i) Fire(AdRevenueSignal{{.AdFormat = "INTER", .Revenue = 1}});
    Fire<ApplicationQuitSignal>();
    // The factory reports each paid impression itself.
    EXPECT_THAT(names, ElementsAre("ad_impression", "ad_impression"));
    // The level started above is still unfinished when the quit signal arrives, and no loss is
    // recorded for it.
    EXPECT_EQ(Levels().GetCurrentLevelData()->LoseCount, 0);
}

}  // namespace
}  // namespace veyra
