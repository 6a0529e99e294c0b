/*
 * Opens the template's screens one by one and plays them through taps, checking what the player
 * sees and what reaches the services behind them. The doubles at the top replace advertising, the
 * win reward, a home view and the tab bar with versions that record calls or fix a situation the
 * tests need. The fixture registers the types that are looked up by name and offers short access
 * to ads and levels. Level data and other assets are added before StartTemplate, whereas ad
 * readiness can be changed while a screen is open.
 */
#include "engine/core/type_registry.h"
#include "engine/device/haptics.h"
#include "engine/ui/layout_group.h"
#include "framework/screens/scene_director.h"
#include "services/analytics/analytic_signals.h"
#include "support/pictures.h"
#include "support/template_test.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/analytics/palem_events.h"
#include "template/badges/badge_notify_system.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/screens/base_screen_utils.h"
#include "template/screens/end_game/lose_op2_screen.h"
#include "template/screens/end_game/lose_screen.h"
#include "template/screens/end_game/win_op2_screen.h"
#include "template/screens/end_game/win_screen.h"
#include "template/screens/gameplay/gameplay_screen.h"
#include "template/screens/home/home_simple_screen.h"
#include "template/screens/home/home_tap_to_play_screen.h"
#include "template/screens/level_select/level_select_screen.h"
#include "template/settings/setting_data_controller.h"
#include "template/tab_bar/bottom_navigator_bar_view.h"

namespace veyra {
namespace {

using testing::ElementsAre;

// Stands in for the ad service: one placement at most is ready at a time, and requests are logged
// in order so that a test can compare the whole sequence.
struct ScriptedAds final : VeyraAdServiceWrapper {
    using VeyraAdServiceWrapper::VeyraAdServiceWrapper;

    bool IsRewardedAdReady(const std::string& place) override {
        // Counts polling, which lets a test tell how many waits are running on an ads button.
        ++readyChecks;
        return place == readyPlacement;
    }
    void ShowRewardedAd(const std::string& place, engine::Callback<> onComplete,
                        engine::Callback<>) override {
        calls.push_back(place);
        // A ready ad counts as watched at once, within the call. For another placement the request
        // is logged but neither callback runs, so no reward may follow.
        if (place == readyPlacement) onComplete();
    }
    void ShowBannerAd(int, int, bool) override { calls.emplace_back("show banner"); }
    void HideBannerAd() override { calls.emplace_back("hide banner"); }

    std::string readyPlacement;
    std::vector<std::string> calls;
    int readyChecks = 0;

    DESCRIBE(ScriptedAds, (VeyraAdServiceWrapper))
};

// Counts rewards instead of paying them, and makes Next simply close the view so that the test
// does not move on to another screen.
struct CountingWinPresenter final : VeyraWinOp2ScreenPresenter {
    using VeyraWinOp2ScreenPresenter::VeyraWinOp2ScreenPresenter;

    void AfterWatchAdsX2Reward() override { ++rewards; }
    void OnClickNext() override { CloseView(); }

    int rewards = 0;

    DESCRIBE(CountingWinPresenter, (VeyraWinOp2ScreenPresenter))
};

struct WideHomeView final : VeyraHomeSimpleScreenView {
    DESCRIBE(WideHomeView, (VeyraHomeSimpleScreenView))
};

/// Its level button is hidden when the view becomes ready, and shown again later.
struct WideHomePresenter final : VeyraHomeSimpleScreenPresenter {
    static auto Attributes() { return kivo::ScreenInfoAttribute{"WideHomeView"}; }

    using VeyraHomeSimpleScreenPresenter::VeyraHomeSimpleScreenPresenter;

    void OnViewReady() override {
        View().LevelButton->Object().SetActive(false);
        // The base class does its setup while the button is inactive. A button shown only
        // afterwards is therefore the case under test: tapping it must not produce a click report.
        VeyraHomeSimpleScreenPresenter::OnViewReady();
        View().LevelButton->Object().SetActive(true);
    }

    DESCRIBE(WideHomePresenter, (VeyraHomeSimpleScreenPresenter))
};

// A bar with two tabs whose clicks are recorded rather than acted on, so the current screen
// changes only when the test opens one.
struct TwoTabBar final : VeyraBottomNavigatorBarView {
    void RegisterScreens() override {
        // Maps the presenter's type to its tab index: home is 0 and level select is 1.
        allcurrentScreen_ = {{typeid(VeyraHomeSimpleScreenPresenter), 0},
                             {typeid(VeyraLevelSelectScreenPresenter), 1}};
    }
    void OnCLickButton(int index) override { opened.push_back(index); }
    int DefaultActiveIndex() const override { return 0; }
    bool IsShouldShowBar() const override {
        const kivo::IScreenPresenter* screen = screenManager_->CurrentActiveScreen().Value().get();
        // The null check must come first, since typeid on a dereferenced null pointer throws. For
        // a real screen typeid gives the dynamic type, so a class derived from a listed presenter
        // does not match.
        return screen && allcurrentScreen_.contains(typeid(*screen));
    }

    std::vector<int> opened;

    DESCRIBE(TwoTabBar, (VeyraBottomNavigatorBarView))
};

class TemplateScreens : public test::TemplateTest {
protected:
    TemplateScreens() { engine::Types().Add<ScriptedAds, TwoTabBar, WideHomeView, WideHomePresenter>(); }

    // The cast is to a reference, so it throws std::bad_cast if the container supplied some other
    // ad service.
    ScriptedAds& Ads() const { return dynamic_cast<ScriptedAds&>(Get<VeyraAdServiceWrapper>()); }
    VeyraLevelDataController& Levels() const { return Get<VeyraLevelDataController>(); }
    // Gives the screen change up to 5 seconds and returns false if the presenter has not become
    // current by then.
    bool Reaches(std::string_view presenter) {
        return RunUntil([&] { return CurrentScreen() == presenter; }, 5);
    }
    // Replaces the level table with rows that fill only the first column, such as "1,,,,". A count
    // of 0 leaves just the header. Call it before StartTemplate, as the tests here do.
    void UseLevels(int count) {
        std::string csv = "Level,PrefabName,Description,Rewards,AltReward\n";
        for (int level = 1; level <= count; ++level) csv += fmt::format("{},,,,\n", level);
        AddAsset("resources/BlueprintData/VeyraLevel.csv", csv);
    }
};

TEST_F(TemplateScreens, HomeLeadsToPlayAndBackWithOneReportAndOneBuzzForEachClick) {
    StartTemplate();
    // Reported screen names start with the scene name, so it is set to a known value first.
    kivo::SceneDirector::CurrentSceneName() = "1.MainScene";
    std::vector<std::string> clicks;
    Get<kivo::SignalBus>().Subscribe<kivo::EventTrackedSignal>(
        {this, [&](const kivo::EventTrackedSignal& signal) {
             if (const auto* click = signal.TrackedEvent.As<Palem::ButtonClick>())
                 clicks.push_back(click->screen_name + " " + click->name);
         }});
    int buzzes = 0;
    engine::System<engine::Haptics>().played.Add({this, [&] { ++buzzes; }});

    Open<VeyraHomeTapToPlayScreenPresenter>();
    RunFor(1);
    // The second round reopens both screens. If reopening attached another listener to a button,
    // clicks and buzzes would exceed the four expected.
    for (int round = 0; round < 2; ++round) {
        Tap("TaptoplayButton");
        ASSERT_TRUE(Reaches("VeyraGameplayScreenPresenter"));
        Tap("btnHome");
        ASSERT_TRUE(Reaches("VeyraHomeTapToPlayScreenPresenter"));
    }
    const std::string play = "1.MainScene/VeyraHomeTapToPlayScreenView TaptoplayButton";
    const std::string home = "1.MainScene/VeyraGameplayScreen btnHome";
    EXPECT_THAT(clicks, ElementsAre(play, home, play, home));
    EXPECT_EQ(buzzes, 4);

    Tap("ShopButton");
    EXPECT_TRUE(Reaches("VeyraNewCollectionScreenPresenter"));
}

TEST_F(TemplateScreens, AClickNamesTheViewsOwnClassAndTheSceneOfTheMoment) {
    AddAsset("WideHomeView.json", R"({"include": "VeyraHomeSimpleScreenView",
        "VeyraHomeSimpleScreenView": null, "WideHomeView": {}})");
    StartTemplate();
    std::vector<std::string> clicks;
    Get<kivo::SignalBus>().Subscribe<kivo::EventTrackedSignal>(
        {this, [&](const kivo::EventTrackedSignal& signal) {
             if (const auto* click = signal.TrackedEvent.As<Palem::ButtonClick>())
                 clicks.push_back(click->screen_name + " " + click->name);
         }});
    // Taps a position on the screen rather than looking up a name, so the given button is hit even
    // where several screens use the same object names.
    const auto press = [&](const engine::Button& button) { TapAt(engine::RectOf(button).ScreenCenter()); };

    Open<VeyraLevelSelectScreenPresenter>();
    const VeyraBaseScreenUtils* first = VeyraBaseScreenUtils::Instance();
    ASSERT_NE(first, nullptr);
    const auto home = Open<WideHomePresenter>();
    EXPECT_EQ(VeyraBaseScreenUtils::Instance(), first) << "a later presenter keeps the instance";
    RunFor(1);
    // Changed after the screen has opened: the report must read the scene name at the time of the
    // click, not when the view was set up.
    kivo::SceneDirector::CurrentSceneName() = "2.Elsewhere";
    press(*home->View().LevelButton);
    press(*home->View().PlayButton);
    // Two buttons were pressed but one report is expected. LevelButton was inactive during setup,
    // and the prefix is the derived view's class, not that of its base.
    EXPECT_THAT(clicks, ElementsAre("2.Elsewhere/WideHomeView PlayButton"));

    VeyraBaseScreenUtils::ReInit();
    // After ReInit a different instance takes over, and a screen opened from then on must still
    // report each click exactly once.
    EXPECT_NE(VeyraBaseScreenUtils::Instance(), first);
    clicks.clear();
    const auto play = Open<VeyraGameplayScreenPresenter>();
    RunFor(1);
    press(*play->View().btnHome);
    EXPECT_THAT(clicks, ElementsAre("2.Elsewhere/VeyraGameplayScreen btnHome"));
}

TEST_F(TemplateScreens, AnAdsButtonKeepsOneWaitAndDropsItWhenDisposedOrGone) {
    StartTemplate();
    const auto play = Open<VeyraGameplayScreenPresenter>();
    VeyraAdsButton& skip = *play->View().btnSkip;
    // Two frames go by first so that a bind or dispose just made can settle; the difference over
    // the next single frame is then the number of active waits.
    const auto checksInAFrame = [&] {
        RunFrames(2);
        const int before = Ads().readyChecks;
        RunFrames(1);
        return Ads().readyChecks - before;
    };
    skip.BindData("skip_level");
    // Binding again must replace the earlier wait. Two waits side by side would give 2 checks a
    // frame instead of 1.
    skip.BindData("skip_level");
    EXPECT_EQ(checksInAFrame(), 1);
    skip.Dispose();
    EXPECT_EQ(checksInAFrame(), 0);
    skip.BindData("skip_level");
    EXPECT_EQ(checksInAFrame(), 1);
    // Here the button is destroyed without Dispose, and its wait has to end all the same.
    engine::Destroy(skip.Object());
    EXPECT_EQ(checksInAFrame(), 0);
}

TEST_F(TemplateScreens, TheGearUnfoldsItsSwitches) {
    StartTemplate();
    const auto home = Open<VeyraHomeTapToPlayScreenPresenter>();
    // The switches start folded away, so the button cannot be used until the gear is tapped.
    EXPECT_FALSE(IsUsable("MusicButton"));
    Tap("SettingButton");
    RunFor(1);
    Tap("MusicButton");
    RunFor(1);
    // One tap must change both the stored setting and the switch, while the switch itself stays
    // unfolded and usable.
    EXPECT_FALSE(Get<VeyraSettingDataController>().IsMusicOn());
    EXPECT_FALSE(home->View().SettingButtonView->MusicButton->IsOn());
    EXPECT_TRUE(IsUsable("MusicButton"));
    Shot();

    Tap("SettingButton");
    RunFor(1);
    EXPECT_FALSE(IsUsable("MusicButton"));
}

TEST_F(TemplateScreens, ThePlainGearOpensTheSettings) {
    StartTemplate();
    Open<VeyraHomeSimpleScreenPresenter>();
    RunFor(1);
    Shot();
    Tap("SettingButton");
    EXPECT_TRUE(Reaches("VeyraSettingPopupPresenter"));
}

TEST_F(TemplateScreens, SkipWaitsForItsAdButOnlyWhileTheScreenIsOpen) {
    StartTemplate();
    Levels().SelectLevel(12);
    const auto play = Open<VeyraGameplayScreenPresenter>();
    EXPECT_EQ(play->View().levelText->text, "Level 12");
    // No placement is ready yet, so the button has to stay disabled.
    EXPECT_FALSE(IsUsable("btnSkip"));

    Await(play->CloseViewAsync());
    // The ad becomes ready only after closing. The presenter is still held here, so its view can
    // be checked to show that the closed screen no longer reacts.
    Ads().readyPlacement = "skip_level";
    RunFrames(3);
    EXPECT_FALSE(play->View().btnSkip->interactable);

    // A newly opened screen finds the ad ready and enables its button.
    Open<VeyraGameplayScreenPresenter>();
    EXPECT_TRUE(IsUsable("btnSkip"));
    Shot();
}

TEST_F(TemplateScreens, TheWinScreenPaysOnlyForAWatchedAdAndBorrowsTheBannersPlace) {
    StartTemplate();
    const auto win = Open<CountingWinPresenter>();
    Shot();
    // No ad is ready at this first tap, so it is logged without a reward. The second tap, with
    // "x2Reward" ready, brings the count to 1.
    Tap("btnX2Reward");
    Ads().readyPlacement = "x2Reward";
    Tap("btnX2Reward");
    Tap("btnNext");
    RunFor(1);
    EXPECT_EQ(win->rewards, 1);
    // The banner is hidden when the screen opens and shown again when Next closes it, with both ad
    // requests in between.
    EXPECT_THAT(Ads().calls, ElementsAre("hide banner", "x2Reward", "x2Reward", "show banner"));
}

TEST_F(TemplateScreens, TheLoseScreenOffersToContinue) {
    StartTemplate();
    Open<VeyraLoseOp2Presenter>();
    Shot();
    Tap("btnContinue");
    // The request alone is checked; no placement is ready, so the ad never completes.
    EXPECT_THAT(Ads().calls, ElementsAre("Lose_Continue"));
}

TEST_F(TemplateScreens, ThePlainLoseScreenLeadsHome) {
    StartTemplate();
    Ads().readyPlacement = "replay";
    Open<VeyraLoseScreenPresenter>();
    EXPECT_TRUE(IsUsable("SkipButton"));
    Shot();
    Tap("HomeButton");
    EXPECT_TRUE(Reaches("VeyraHomeSimpleScreenPresenter"));
}

TEST_F(TemplateScreens, ThePlainWinScreenAdvancesAnItemButNeverTakesItAway) {
    StartTemplate();
    Ads().readyPlacement = "x2_reward";
    const auto item = Get<VeyraInventoryDataController>().GetItemData("BusCar");
    // The item's progress goes from 0.2 to 0.6, which must end as "60%" and leave the item
    // unfinished. With 2 stars, indices 0 and 1 are lit and index 2 is not.
    const auto win = Open<VeyraWinScreenPresenter>(VeyraWinScreenModel{"BusCar", 0.2f, 0.6f, 2});
    RunFor(2);
    EXPECT_EQ(item->CurrentStatus, Status::InProgress);
    EXPECT_EQ(win->View().txtItemUnlockProgress->text, "60%");
    EXPECT_TRUE(win->View().starRateView->StarOnList[1]->IsActive());
    EXPECT_FALSE(win->View().starRateView->StarOnList[2]->IsActive());
    Shot();

    // The same presenter is opened again with progress from 0.6 to 1. The item is still in
    // progress after 0.3 seconds and owned a second later, so ownership comes with a delay and not
    // on opening.
    win->OpenView(std::make_shared<VeyraWinScreenModel>(VeyraWinScreenModel{"BusCar", 0.6f, 1}));
    RunFor(0.3);
    EXPECT_EQ(item->CurrentStatus, Status::InProgress);
    RunFor(1);
    EXPECT_EQ(item->CurrentStatus, Status::Owned);

    // A model that ends at 0.1 would describe an unfinished item, yet one that is already owned
    // must keep its status.
    Open<VeyraWinScreenPresenter>(VeyraWinScreenModel{"BusCar", 0, 0.1f});
    EXPECT_EQ(item->CurrentStatus, Status::Owned);
    Tap("btnAds");
    EXPECT_THAT(Ads().calls, ElementsAre("x2_reward"));
    Tap("btnNext");
    EXPECT_TRUE(Reaches("VeyraHomeSimpleScreenPresenter"));
}

TEST_F(TemplateScreens, TheLevelGridShowsProgress) {
    UseLevels(20);
    StartTemplate();
    // The last argument runs through 2, 3, 1, 2, 3 for levels 1 to 5. Skipping level 6 afterwards
    // makes 7 the current level.
    for (int level = 1; level <= 5; ++level) Levels().PassCurrentLevel("classic", level % 3 + 1);
    Levels().SkipCurrentLevel();
    const auto grid = Open<VeyraLevelSelectScreenPresenter>()->View().LevelGridAdapter;
    RunFor(1);
    Shot();

    const auto cell = [&](int level) -> VeyraLevelItemView& {
        // Levels count from 1 and the grid from 0, so level 6 sits at index 5.
        return grid->GetPresenterAtIndex(level - 1)->View();
    };
    EXPECT_EQ(cell(6).BackgroundImage->sprite.Key(), "level_skipped");
    EXPECT_EQ(cell(7).BackgroundImage->sprite.Key(), "level_now");
    // Level 8 lies beyond the current level 7, so tapping its cell must change nothing.
    TapAt(engine::RectOf(cell(8)).ScreenCenter());
    EXPECT_EQ(Levels().CurrentLevel(), 7);
    TapAt(engine::RectOf(cell(5)).ScreenCenter());
    EXPECT_EQ(Levels().CurrentLevel(), 8);
    Tap("HomeButton");
    EXPECT_TRUE(Reaches("VeyraHomeSimpleScreenPresenter"));
}

TEST_F(TemplateScreens, TheLevelGridScrollsToItsEndForAPlayerBeyondIt) {
    UseLevels(80);
    StartTemplate();
    // Level 200 does not exist in a table of 80, so the scroll target has to be limited to the
    // last cell.
    Levels().SelectLevel(200);
    const auto grid = Open<VeyraLevelSelectScreenPresenter>()->View().LevelGridAdapter;
    RunFor(1.5);
    // Index 79 is level 80. A holder exists for it only if the grid has scrolled far enough to
    // show it.
    EXPECT_NE(grid->HolderAt(79), nullptr);
}

TEST_F(TemplateScreens, AnEmptyLevelGridOpensWithoutScrolling) {
    // With a header and no rows there is no cell to scroll to; opening must neither fail nor log
    // an error.
    UseLevels(0);
    StartTemplate();
    const auto select = Open<VeyraLevelSelectScreenPresenter>();
    RunFor(1.5);
    EXPECT_EQ(select->View().LevelGridAdapter->ItemCount(), 0);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(TemplateScreens, BadgesPassAttentionUpAndSurviveLoopsAndDestruction) {
    StartTemplate([](engine::ContainerBuilder& builder) {
        builder.Register<VeyraBadgeNotifySystem>().AsImplementedInterfaces().AsSelf();
    });
    using Home = VeyraHomeSimpleScreenPresenter;
    using Select = VeyraLevelSelectScreenPresenter;
    auto& badges = Get<VeyraBadgeNotifySystem>();
    // Puts a badge with the id "news" under the given component and returns its view, ready to be
    // registered.
    const auto badgeOn = [](const engine::Component& button) -> VeyraBadgeNotifySystem::Badge {
        return Spawn(R"({"include": "UiBadge", "with": {"id": "news"}})", &button.GetTransform())
            .GetComponent<VeyraBadgeNotifyView>();
    };

    const auto home = Open<Home>();
    const auto toLevels = badgeOn(*home->View().LevelButton);
    // An unregistered badge is rejected with NotFoundError, and registering the same one twice
    // with ArgumentError below.
    EXPECT_THROW(badges.RefreshBadgeStatus(toLevels), engine::NotFoundError);
    badges.RegisterBadge<Select>(toLevels, *home);
    EXPECT_THROW(badges.RegisterBadge<Select>(toLevels, *home), engine::ArgumentError);
    badges.RegisterBadge(typeid(Select), [] { return true; }, "news");
    // With false the check is skipped as long as the screen is unchanged, so the new registration
    // has no visible effect yet; true forces the refresh.
    badges.CheckAllBadgeNotifyStatus(false);
    EXPECT_FALSE(toLevels->badge->IsActive()) << "the screen has not changed";
    badges.CheckAllBadgeNotifyStatus(true);
    EXPECT_TRUE(toLevels->badge->IsActive());

    const auto select = Open<Select>();
    badges.RegisterBadge<Home>(badgeOn(*select->View().HomeButton), *select);
    // The badge on Home depends on Select and the badge on Select depends on Home. Following them
    // must come to an end and give false, not loop forever.
    EXPECT_FALSE(badges.GetBadgeStatusFromBadgeView(toLevels)) << "the two only lead to each other";
    const auto news = badgeOn(*select->View().CoinText);
    // This badge has its own condition, which is true, so attention passes from Select up to the
    // button that leads there.
    badges.RegisterBadge(news, *select, [] { return true; });
    EXPECT_TRUE(badges.GetBadgeStatusFromBadgeView(toLevels));

    engine::Destroy(news->Object());
    RunFrames();
    Open<Home>();
    // The destroyed badge was the one asking for attention, so the button on Home must go dark
    // without the system touching the dead view.
    EXPECT_FALSE(toLevels->badge->IsActive());
}

TEST_F(TemplateScreens, TheTabBarFollowsTheScreenAndTakesTurnsWithTheBanner) {
    StartTemplate();
    const engine::Handle<TwoTabBar> bar =
        Spawn(R"({"include": "VeyraBottomBar", "TwoTabBar": {}, "children": [
        {"name": "buttonParent", "children": [
            {"include": "UiBottomTab", "name": "homeTab", "with": {"label": "HOME"}},
            {"include": "UiBottomTab", "name": "levelTab", "with": {"label": "LEVELS", "icon": "icon_flag"}}]}]})",
              &Get<kivo::IScreenManager>().CurrentOverlayRoot())
            .GetComponent<TwoTabBar>();
    RunFor(1);
    EXPECT_FALSE(IsUsable("homeTab"));
    EXPECT_THAT(bar->opened, testing::IsEmpty());

    Open<VeyraLevelSelectScreenPresenter>();
    RunFor(1);
    EXPECT_EQ(bar->CurrentActiveIndex, 1);
    Shot();
    Tap("homeTab");
    // The 1 was recorded when the bar followed the level screen as it opened, the 0 by the tap. No
    // screen opened for the tap, because the double only records it.
    EXPECT_THAT(bar->opened, ElementsAre(1, 0));

    Open<VeyraGameplayScreenPresenter>();
    // The banner shows while the bar is hidden, gives way when the level screen brings the bar up,
    // and returns on the gameplay screen, which has no tab.
    EXPECT_THAT(Ads().calls, ElementsAre("show banner", "hide banner", "show banner"));
    engine::Destroy(bar->Object());
    RunFrames();
    // This screen would hide the banner again if the destroyed bar were still listening, so the
    // count must stay at 3.
    Open<VeyraLevelSelectScreenPresenter>();
    EXPECT_EQ(Ads().calls.size(), 3);
}

}  // namespace
}  // namespace veyra
