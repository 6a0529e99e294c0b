/*
 * Plays the game from launch through its screens and checks what each path pays, saves and shows
 * next. The fixture supplies a level that is won without drawing, so most tests start it, wait for
 * a screen by its presenter's name and tap on. Results are read from the services in the current
 * container: coins, the level number and the count of spawned maps. Assets that a test replaces
 * must be added before the launch that loads them.
 */
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "framework/assets/game_assets.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_records.h"
#include "game/app/game_remote_config.h"
#include "game/challenge/challenge_data.h"
#include "game/challenge/challenge_service.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/classic/drawing/draw_line_controller.h"
#include "game/classic/level_test.h"
#include "game/classic/map/map_controller.h"
#include "game/event/event_quest_service.h"
#include "game/event/halloween_event_popup.h"
#include "game/scene_change/change_scene_services.h"
#include "game/scene_change/transition_scene.h"
#include "game/screens/collection/collection_screen.h"
#include "game/screens/home/home_screen.h"
#include "game/screens/popups/suggest_popup.h"
#include "game/screens/win/reward_win_presenter.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/screens/loading/loading_screen_view.h"

namespace drivlo {
namespace {

using testing::ElementsAre;

// Unbroken ground with its top at y = 0, reaching from behind the start to well past the finish at
// 44, so the car gets there by itself.
constexpr std::string_view kRoad =
    R"({"include": "Ground", "with": {"points": [[-14, 0], [72, 0], [72, -7], [-14, -7]]}})";

// The default level has one coin worth 7 on the way to the finish, which is where the sevens in
// the tests come from. A test that needs other pieces calls UseLevel again before it launches.
struct GameScreens : LevelTest {
    GameScreens() { UseLevel(R"({"include": "Coin", "with": {"value": 7}, "position": [12, 1, 0]})"); }

    // The reward fills two columns of the table, Rewards and AltReward, so it must contain their
    // comma. The default of a lone comma leaves both empty, and "SantaCar,Coin:50" sets both.
    void UseLevel(std::string_view pieces, std::string_view reward = ",") {
        UseMap(fmt::format("{}, {}", pieces, kRoad));
        AddAsset("resources/BlueprintData/VeyraLevel.csv",
                 fmt::format("Level,PrefabName,Description,Rewards,AltReward\n1,,,{}\n", reward));
    }

    // Gives an empty string while no screen is active, so it can be polled during a change of
    // screens.
    static std::string Screen() {
        const auto& current = Get<kivo::IScreenManager>().CurrentActiveScreen().Value();
        return current ? current->ClassName() : "";
    }
    void ExpectScreen(std::string_view presenter) {
        EXPECT_TRUE(RunUntil([&] { return Screen() == presenter; }))
            << Screen() << " instead of " << presenter;
    }
    /// Two clicks before any frame can lock the input.
    void DoubleClick(std::string_view name) {
        // Waits until the button can be used, then calls its handler directly, since a tap would
        // run frames between the clicks. Both calls reach the same button, even if the first
        // starts to close its screen.
        ASSERT_TRUE(RunUntil([&] { return IsUsable(name); })) << name;
        auto& button =
            engine::System<engine::EventSystem>().FindUsable(name)->RequireComponent<engine::Button>();
        button.onClick();
        button.onClick();
    }
    // The ad needs its 4 seconds before it can be closed, and the short run afterwards lets its
    // result arrive.
    void WatchAd() {
        RunFor(4);
        Tap("btnCloseAd");
        RunFor(0.2);
    }

    static int Coins() { return Get<veyra::VeyraInventoryDataController>().GetCurrencyValue(); }
    static veyra::VeyraLevelDataController& Levels() { return Get<veyra::VeyraLevelDataController>(); }
    // Rises with every map spawned, so it tells a restarted level from one that merely changed its
    // screen, and shows whether a double click started two.
    static int Spawns() { return Get<MapController>().MapSpawnedTime; }
};

TEST_F(GameScreens, LoadingPreloadsTheMapOfTheSavedLevel) {
    StartLevel();
    // Two past the number of maps wraps round to map 2, so a preload that took the level number
    // for the map number would be caught.
    Levels().SelectLevel(CountMaps() + 2);
    engine::System<engine::Device>().Quit();

    Launch(false);
    std::set<std::string> maps;
    ASSERT_TRUE(RunUntil([&] {
        if (engine::GetWorld().ActiveScene().Name() == kMainScene) return true;
        // A load is listed only while it is under way, so the list is read again on every pass
        // until the main scene is active. The set then holds each map once, and Map_1 must not be
        // among them.
        for (const auto& [key, load] : Get<kivo::IGameAssets>().GetLoadingAssets()) {
            if (key.starts_with("Map_")) maps.insert(key);
        }
        return false;
    }));
    EXPECT_THAT(maps, ElementsAre("Map_2"));
}

TEST_F(GameScreens, ATapToPlayCountsOnceThereIsACarAndASecondDoesNoHarm) {
    Launch();
    ExpectScreen("HomeScreenPresenter");
    ASSERT_TRUE(Reaches<CarWaitingState>());
    // A count of zero stands for the moment before any car has spawned, when a tap must be
    // ignored. The real count is put back afterwards.
    const int spawns = std::exchange(Get<MapController>().MapSpawnedTime, 0);
    Tap("TaptoplayButton");
    RunFor(1);
    EXPECT_EQ(Screen(), "HomeScreenPresenter");

    Get<MapController>().MapSpawnedTime = spawns;
    DoubleClick("TaptoplayButton");
    ExpectScreen("WinScreenPresenter");
    // The play screen is hidden by now, so this disposes of it again.
    Await(Get<kivo::IScreenManager>().CloseAllScreenAsync());
}

// Walks the dot through its two reasons one at a time. An owned car that was never used lights it,
// using the car puts it out, and one more coin lights it again because a car can then be bought.
TEST_F(GameScreens, TheGaragesDotMeansThatACarIsAffordableOrUntried) {
    const auto showsDot = [this] {
        // Opens the home screen anew on each call, so the dot is worked out from the present coins
        // and cars.
        Await(Get<kivo::IScreenManager>().OpenScreen<HomeScreenPresenter>());
        return engine::GetWorld().FindComponent<HomeScreenView>()->icoNotify->IsActive();
    };
    StartLevel();
    auto& inventory = Get<veyra::VeyraInventoryDataController>();
    auto& cars = Get<CarInventoryController>();
    // Tops the balance up to exactly 299 whatever the player started with, one short of the 300
    // that makes the dot appear below.
    inventory.AddCurrency(299 - Coins(), "Coin", "Test");
    EXPECT_FALSE(showsDot());

    // Neither call may change anything: one car exists but is not owned, and the other does not
    // exist. Each only logs its error.
    cars.UseCar("BusCar");
    cars.OwnCar("Boat");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Car BusCar is not owned", "Car Boat is not exist"));
    cars.OwnCar("BusCar");
    EXPECT_TRUE(showsDot());
    cars.UseCar("BusCar");
    EXPECT_FALSE(showsDot());

    inventory.AddCurrency(1, "Coin", "Test");
    EXPECT_TRUE(showsDot());
}

TEST_F(GameScreens, OnlyTheLastCarAskedForGoesOnShow) {
    StartLevel();
    engine::Transform& podium = Spawn("{}").GetTransform();
    CarPreview preview(Get<kivo::IGameAssets>());
    Await(preview.Show("ChubbyCar", podium));
    // The three requests overlap, as none is awaited. Whatever order their loads finish in, just
    // the last may leave a preview, and the one already standing must be gone.
    for (const char* car : {"SantaCar", "ChubbyCar", "BusCar"}) preview.Show(car, podium);
    RunFor(0.5);
    ASSERT_EQ(podium.Children().size(), 1u);
    EXPECT_EQ(podium.Children().front()->Object().name, "BusCarPreview");
}

TEST_F(GameScreens, ALevelThatEndsUnderAPopupShowsItsScreenOnceThatHasClosed) {
    StartLevel();
    ExpectScreen("PlayScreenPresenter");
    Await(Get<kivo::IScreenManager>().OpenScreen<HalloweenEventPopupPresenter>());
    // Forces the win while the popup is open, which driving to the finish could not time reliably.
    // The popup has to stay in front, and the win screen may come only after it closes.
    Get<CarStateManager>().TransitionTo<CarWinningState>();
    RunFor(1);
    EXPECT_EQ(Screen(), "HalloweenEventPopupPresenter");
    Tap("CloseButton");
    ExpectScreen("WinScreenPresenter");
}

TEST_F(GameScreens, ATapAtTheFinishLineDoesNotThrowTheWinAway) {
    for (const char* button : {"btnReplay", "btnHome"}) {
        SCOPED_TRACE(button);
        StartLevel();
        ASSERT_TRUE(Reaches<CarWinningState>());
        // The car has already won but its screen is not up yet, so the play screen's buttons can
        // still be hit. Neither may restart or leave the level, and the 7 coins must remain.
        DoubleClick(button);
        ExpectScreen("WinScreenPresenter");
        EXPECT_EQ(Get<CacheLocalData>().EarnedCoin, 7);
    }
}

TEST_F(GameScreens, AWinPaysItsCoinsOnceAndAnAdMultipliesThemOnTop) {
    StartLevel();
    const int before = Coins();
    Tap("btnX2Reward");
    // Read straight after the tap, before the ad runs, as this is the choice that the payment is
    // based on.
    const int choice = engine::GetWorld().FindComponent<RewardWinView>()->choiceSlider->ChoiceIndex();
    WatchAd();
    // The ad pays this at once and the level's own 7 follow with Next. With a multiplier of 3,
    // that would be 21 and then 28 in all.
    const int multiplied = 7 * RewardWinPresenter::choiceSliderMultiplierValues.at(choice);
    EXPECT_EQ(Coins() - before, multiplied);
    EXPECT_FALSE(IsUsable("btnX2Reward"));

    DoubleClick("btnNext");
    ExpectScreen("PlayScreenPresenter");
    EXPECT_EQ(Coins() - before, multiplied + 7);
    // Level 2 and two spawns show that the double click moved on by a single level.
    EXPECT_EQ(std::pair(Levels().CurrentLevel(), Spawns()), std::pair(2, 2));
}

TEST_F(GameScreens, ARewardCarIsTakenOrForfeitedAndTheCoinsPaidEitherWay) {
    UseLevel(R"({"include": "Coin", "with": {"value": 7}, "position": [12, 1, 0]})", "SantaCar,Coin:50");
    // Each round launches as a new player, so the car taken in the first is not owned in the
    // second.
    for (const bool takes : {true, false}) {
        StartLevel();
        const int before = Coins();
        ExpectScreen("UnlockScreenPresenter");
        if (takes) {
            Tap("btnContinue");
            WatchAd();
        } else {
            DoubleClick("btnNoThanks");
        }
        ExpectScreen("PlayScreenPresenter");
        // Leaves time for a further screen to appear, which must not happen.
        RunFor(0.5);
        EXPECT_EQ(Screen(), "PlayScreenPresenter");
        EXPECT_EQ(Get<CarInventoryController>().CurrentUsedCarId(), takes ? "SantaCar" : "ChubbyCar");
        // Only the coin's 7 are paid. The alternative of 50 is for a car that is already owned,
        // not for one that is turned down.
        EXPECT_EQ(std::pair(Coins() - before, Spawns()), std::pair(7, 2));
    }
}

TEST_F(GameScreens, TheUnlockScreenCanBeLeftWithoutAPreviewAndAfterAFailedAd) {
    // A level without coins, whose reward car has a preview that cannot be parsed. The unlock
    // screen must still open, with the error logged.
    UseLevel(R"({"name": "Nothing"})", "SantaCar,Coin:50");
    AddAsset("SantaCarPreview.json", "{broken");
    StartLevel();
    // Next is never offered on the way there.
    ASSERT_TRUE(RunUntil([] {
        const auto* win = engine::GetWorld().FindComponent<RewardWinView>();
        if (Screen() == "WinScreenPresenter") EXPECT_FALSE(win->btnNext->interactable);
        return Screen() == "UnlockScreenPresenter";
    }));
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("SantaCarPreview")));

    // With the ad failing, the first button gives no car but must leave the screen usable, so that
    // the second can still lead on.
    engine::System<engine::Device>().settings.ads = engine::DeviceSettings::Ads::FailToShow;
    Tap("btnContinue");
    RunFor(1);
    Tap("btnNoThanks");
    ExpectScreen("PlayScreenPresenter");
    EXPECT_EQ(Get<CarInventoryController>().CurrentUsedCarId(), "ChubbyCar");
}

TEST_F(GameScreens, ARewardThatIsOwnedPaysItsAlternativeEvenWithoutAPicture) {
    // A new player already owns ChubbyCar, so the second column is paid instead. Its icon is
    // missing, which may cost an error but not the 50.
    UseLevel(R"({"name": "Nothing"})", "ChubbyCar,Gem:50");
    StartLevel();
    const int before = Coins();
    ExpectScreen("WinScreenPresenter");
    RunFor(1);
    EXPECT_FALSE(IsUsable("btnNext"));
    Tap("btnNext");
    EXPECT_EQ(Coins() - before, 50);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("GemIcon")));
}

// On the lose screen btnNext replays the level and btnContinue skips it after an ad. The double
// click must give one new attempt, still on level 1. That attempt is lost as well, which brings
// the screen back for the skip.
TEST_F(GameScreens, ALostLevelIsReplayedOrSkippedOnce) {
    UseLevel(R"({"include": "Spikes", "with": {"count": 3}, "position": [12, 0, 0]})");
    StartLevel();
    ExpectScreen("LoseScreenPresenter");
    EXPECT_TRUE(Get<MapController>().EnableGrayscale());
    DoubleClick("btnNext");
    ExpectScreen("PlayScreenPresenter");
    EXPECT_FALSE(Get<MapController>().EnableGrayscale());
    EXPECT_EQ(std::pair(Levels().CurrentLevel(), Spawns()), std::pair(1, 2));

    Tap("btnContinue");
    WatchAd();
    ExpectScreen("PlayScreenPresenter");
    EXPECT_EQ(Levels().CurrentLevel(), 2);
    EXPECT_EQ(Levels().GetLevelData(1)->LevelStatus, veyra::LevelData::Status::Skipped);
}

TEST_F(GameScreens, TheFifthLevelOffersSantaOnceAndClaimingRestartsIt) {
    StartLevel();
    Tap("btnHome");
    Levels().SelectLevel(5);
    Tap("TaptoplayButton");
    ExpectScreen("SuggestPopupPresenter");
    // Read once the popup is up, when the level has already spawned, so the one extra spawn is the
    // restart with the claimed car.
    const int spawns = Spawns();
    Tap("buttonClaim");
    WatchAd();
    ExpectScreen("PlayScreenPresenter");
    EXPECT_EQ(Get<CarInventoryController>().CurrentUsedCarId(), "SantaCar");
    // The claimed car is put to use at once, so it does not count as untried.
    EXPECT_FALSE(Get<CarInventoryController>().IsHasUnUsedCar());
    EXPECT_EQ(Spawns(), spawns + 1);

    Tap("btnHome");
    Tap("TaptoplayButton");
    // Gives the offer time to come up again, which it must not do.
    RunFor(1);
    EXPECT_EQ(Screen(), "PlayScreenPresenter");
}

TEST_F(GameScreens, ASuggestionGivesTheDrawPanelBackOnlyToTheSameAttempt) {
    // The zone makes the car stop and wait for a drawing, which is the state the popup interrupts.
    UseLevel(R"({"include": "Zone", "position": [30, 0, 0]})");
    StartLevel();
    ASSERT_TRUE(Reaches<CarDrawingState>());
    for (const bool claims : {false, true}) {
        SCOPED_TRACE(claims);
        Await(Get<kivo::IScreenManager>().OpenScreen<SuggestPopupPresenter>(
            std::make_shared<veyra::VeyraSuggestPopupModel>(
                veyra::VeyraSuggestPopupModel{.ItemID = "BusCar", .ItemIcon = "BusCarIcon"})));
        EXPECT_FALSE(Get<DrawLineController>().Controller().IsActive());
        Tap(claims ? "buttonClaim" : "buttonClose");
        if (claims) WatchAd();
        ExpectScreen("PlayScreenPresenter");
        // Closing the popup returns to the same wait, so the panel comes back. Claiming starts a
        // new attempt, whose car has yet to reach the zone, so the panel must stay hidden.
        EXPECT_EQ(Get<DrawLineController>().Controller().IsActive(), !claims);
    }
}

TEST_F(GameScreens, BeingOfflineHoldsTheGameUntilTheConnectionReturns) {
    StartLevel();
    engine::System<engine::Device>().settings.isReachable = false;
    RunFor(2.1);
    Tap("btnHome");
    ExpectScreen("ConnectErrorPopupPresenter");
    // Waiting alone does not get past the popup. Once the connection is back, the home screen
    // appears without a tap.
    RunFor(12);
    EXPECT_FALSE(IsUsable("TaptoplayButton"));
    engine::System<engine::Device>().settings.isReachable = true;
    ExpectScreen("HomeScreenPresenter");
    Tap("TaptoplayButton");
    ExpectScreen("PlayScreenPresenter");
}

TEST_F(GameScreens, TheEventPaysEachQuestOnce) {
    StartLevel();
    Get<EventQuestLocalData>().TotalSuccessLevel = 4;
    Tap("btnNext");
    Tap("btnHome");
    // Taken after the win has been paid, so the 300 are the quest's reward alone.
    const int before = Coins();
    Tap("btnEvent");
    Tap("EarnButton");
    EXPECT_EQ(Coins() - before, 300);
    Tap("CloseButton");
    Tap("btnEvent");
    RunFor(1);
    EXPECT_FALSE(IsUsable("EarnButton"));
    EXPECT_EQ(Get<EventQuestLocalData>().EarnedQuests, 1);
}

// The table unlocks challenges 3 and 5 at level 2 and challenge 4 at level 9. Winning level 1
// therefore queues 3 and 5 in table order, and completing one moves on to 5.
TEST_F(GameScreens, AWinQueuesItsChallengesAndInvitesAtTheRemoteLevel) {
    AddAsset("resources/BlueprintData/ChallengeBlueprint.csv",
             "Level,PrefabName,UnlockAtLevel,Rewards,AltReward\n3,,2,,\n4,,9,,\n5,,2,,\n");
    StartLevel();
    ExpectScreen("WinScreenPresenter");
    // The invitation is due at the level this value names, and 2 is the one that Next leads to.
    Get<GameRemoteConfig>().EnableParkingMode = 2;
    Tap("btnNext");
    Tap("BtnLater");
    ExpectScreen("PlayScreenPresenter");
    EXPECT_THAT(Get<ChallengeLocalData>().ChallengeIds, ElementsAre(3, 5));
    Get<ChallengeService>().CompleteChallenge();
    EXPECT_EQ(Get<ChallengeService>().NextChallenge()->Level, 5);
}

TEST_F(GameScreens, ASceneChangeIgnoresASecondAndRefusesAnUnknownScene) {
    AddAsset("Elsewhere.json", R"({"children": [{"SceneScope": {}}, {"include": "UiRootCanvas"}]})");
    StartLevel();
    RunFor(1);
    auto& scenes = Get<ChangeSceneServices>();
    // A refused change must leave the running scene usable, with no curtain left over it.
    EXPECT_THROW(Await(scenes.OpenScene(kParkingOrderScene)), engine::NotFoundError);
    EXPECT_TRUE(IsUsable("btnHome"));

    const auto change = scenes.OpenScene("Elsewhere");
    // While one change is under way, a second is dropped: its task is done at once, and the first
    // still decides which scene ends up active.
    EXPECT_TRUE(scenes.OpenScene(kMainScene).IsDone());
    Await(change);
    RunFrames();
    EXPECT_EQ(engine::GetWorld().ActiveScene().Name(), "Elsewhere");
    EXPECT_EQ(engine::GetWorld().FindComponent<TransitionScene>(), nullptr);
}

TEST_F(GameScreens, ACurrencyTableWithoutTheGamesCurrenciesStopsTheLoadingAndSaysWhichRowIsMissing) {
    // Coin is the only row, so the table can be read but lacks a currency the game needs.
    AddAsset("resources/BlueprintData/VeyraCurrency.csv",
             "Id,Name,IconAddressable,Max,FlyingObject\n"
             "Coin,Coins,icon_coin,2147483647,\n");
    Launch();
    RunFor(10);
    // Loading must stop where it is and show the reason, instead of going on to the main scene.
    EXPECT_EQ(engine::GetWorld().ActiveScene().Name(), "0.LoadingScene");
    const auto* loading = engine::GetWorld().FindComponent<veyra::VeyraLoadingScreenView>();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->failureNotice->IsActiveInHierarchy());
    EXPECT_EQ(loading->failureReason->text, "VeyraCurrency.csv has no row for ChestRoomKey.");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("VeyraCurrency.csv")));
}

TEST_F(GameScreens, TheSceneChangesWithoutACurtainThatCannotBeLoaded) {
    AddAsset("TransitionScene.json", "{broken");
    StartLevel();
    Await(Get<ChangeSceneServices>().OpenScene(kMainScene));
    Tap("TaptoplayButton");
    ExpectScreen("WinScreenPresenter");
    // Stops the engine before the log is read, so that errors logged during shutdown are checked
    // too. Each accepts any number of them, provided that all concern the curtain.
    StopEngine();
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("TransitionScene")));
}

}  // namespace
}  // namespace drivlo
