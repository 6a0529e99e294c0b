// The optional modules, each switched on in the whole game as docs/modules.md shows.

#include <numbers>

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/screen_manager.h"
#include "framework/signals/signal_bus.h"
#include "game/app/game_lifetime_scope.h"
#include "game/app/start_game.h"
#include "game/classic/map/map.h"
#include "game/classic/map/map_controller.h"
#include "support/pictures.h"
#include "support/ui_test.h"
#include "template/creative/creative_installer.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/quests/quest_installer.h"
#include "template/quests/quest_manager.h"
#include "template/racing/event_racing_data_controller.h"
#include "template/racing/racing_event_screen.h"
#include "template/racing/racing_installer.h"
#include "template/tutorial/ftue_installer.h"
#include "template/tutorial/ftue_system.h"

namespace drivlo {
namespace {

using engine::System;
using veyra::QuestStatus;

constexpr double kDay = 24 * 3600;

// Carries a test's install function to the scope, which is created from JSON and so cannot be
// handed it directly. The default installs nothing, which leaves the game as shipped.
struct Module {
    std::function<void(engine::ContainerBuilder&)> install = [](engine::ContainerBuilder&) {};
};

// The game's own scope with the test's module on top. The base registers first, so the module is
// added to a builder that already holds the game's services.
struct ScopeWithModule final : GameLifetimeScope {
    void Configure(engine::ContainerBuilder& builder) override {
        GameLifetimeScope::Configure(builder);
        System<Module>().install(builder);
    }
    DESCRIBE(ScopeWithModule, (GameLifetimeScope))
};

// Plays the whole game with the module that a test puts in place before Launch. Launch can be
// called repeatedly: each call starts a new engine on the same data folder, so progress carries
// over as it would between runs on a device.
class Modules : public test::UiTest {
protected:
    // Stops the engine here, while the data folder and the module are still alive, since members
    // are destroyed only after this body has run.
    ~Modules() override { StopEngine(); }

    /// Quits any run before it, and ends on the home screen.
    void Launch() {
        // exchange returns the old value, so the first launch has nothing to quit, and each later
        // one quits the running game before the engine is restarted.
        if (std::exchange(isRunning_, true)) System<engine::Device>().Quit();
        RestartEngine();
        // Takes the place of the game's scope asset and names ScopeWithModule instead, which is
        // how the module gets into an otherwise unchanged start.
        AddAsset("GameLifetimeScope.json",
                 R"({"ScopeWithModule": {"toastController": "Toast", "levelStartAndroidKey": "start",
                     "levelCompleteAndroidKey": "won", "levelFailedAndroidKey": "lost"}})");
        System<engine::Device>().OpenDataFolder(data_.Path());
        System<engine::Device>().settings.remoteConfig = {{"IsDailyRewardEnable", "false"}};
        // The module and the scope's type both have to be in place before StartGame, as the scope
        // is looked up by name and calls install while it is configured.
        System<Module>() = module;
        engine::Types().Add<ScopeWithModule>();
        StartGame();
        ASSERT_TRUE(RunUntil([] { return engine::GetWorld().FindObject("TaptoplayButton"); }));
        RunFor(2);
    }

    // Resolves from the current container on every call, so that a test which launches again
    // reaches the services of the new run and not those of the last.
    template <class T>
    static T& Get() {
        return kivo::GetCurrentContainer().Resolve<T>();
    }
    static auto& Inventory() { return Get<veyra::VeyraInventoryDataController>(); }
    static auto& Levels() { return Get<veyra::VeyraLevelDataController>(); }
    static QuestStatus StatusOf(const std::string& id) {
        return Get<veyra::VeyraQuestManager>().GetController(id)->Status();
    }

    // Uses the parent of the play button, so that the new object belongs to the home screen's
    // layout and goes wherever that goes.
    static void AddToHome(std::string_view json) {
        Spawn(json, engine::GetWorld().FindObject("TaptoplayButton")->GetTransform().Parent());
    }
    // Adds a button named "opener" that opens the given presenter's screen, so a test can reach
    // the screen by a tap.
    static void AddOpener(std::string_view presenter) {
        AddToHome(fmt::format(R"({{"RectTransform": {{}}, "children": [{{"include": "UiRoundButton",
            "name": "opener", "OpenScreenButton": {{"presenterName": "{}"}}}}]}})",
                              presenter));
    }

    // The tap comes first because the text event names no field: it goes to whichever one has the
    // focus.
    void Type(std::string_view field, std::string text) {
        Tap(field);
        System<engine::Input>().Push({.kind = engine::InputEvent::Kind::Text, .text = std::move(text)});
        RunFrames(2);
    }

    // Drags around an ellipse at 40 frames a turn, but stops a tenth short of the count: 2 gives
    // 72 frames or 1.8 turns, and 4 gives 144 frames or 3.6 turns. The press is held throughout,
    // so one call is one gesture.
    void DrawCircles(int count) {
        constexpr int kFramesPerCircle = 40;
        const auto pointAt = [](int frame) {
            const double angle = 2 * std::numbers::pi * frame / kFramesPerCircle;
            return engine::Vec2(270 + 120 * std::cos(angle), 480 + 200 * std::sin(angle));
        };
        auto& input = System<engine::Input>();
        // From the logo, where a release is no tap on anything.
        input.Press({270, 900});
        input.Move(pointAt(0));
        for (int frame = 0; frame < count * kFramesPerCircle * 9 / 10; ++frame) {
            input.Move(pointAt(frame));
            RunFrames();
        }
        input.Release({270, 900});
        RunFrames(2);
    }

    Module module;

private:
    test::TempDir data_;
    bool isRunning_ = false;
};

// The default module stays in place here. The quest table is complete all the same, while
// TryResolve finds neither manager, and the gesture that opens the capture panel does nothing.
TEST_F(Modules, TheShippedGameLoadsTheirTablesButRunsNone) {
    Launch();
    EXPECT_TRUE(Get<veyra::VeyraQuestBlueprint>().IsComplete());
    EXPECT_FALSE(kivo::GetCurrentContainer().TryResolve<veyra::VeyraQuestManager>());
    EXPECT_FALSE(kivo::GetCurrentContainer().TryResolve<veyra::VeyraFTUESystem>());
    DrawCircles(4);
    EXPECT_FALSE(IsUsable("btnAddCurrency"));
}

// Follows one quest through its states: NotCompleted, then NotCollected once the coins are earned,
// then All once it is claimed. A relaunch follows each of the last two, to show that the state is
// read back from the save.
TEST_F(Modules, AQuestIsClaimedOnceSurvivesARestartAndIsResetTheNextDay) {
    module.install = veyra::VeyraQuestInstaller::RegisterQuestManager;
    Launch();
    EXPECT_EQ(StatusOf("daily_coins"), QuestStatus::NotCompleted);
    // The garage's rewarded ad pays more coins than the quest asks for.
    Tap("ShopButton");
    Tap("btnAddMoreCoin");
    RunFor(4);
    Tap("btnCloseAd");
    RunFor(1);
    EXPECT_EQ(StatusOf("daily_coins"), QuestStatus::NotCollected);

    Launch();
    AddOpener("VeyraQuestPopupPresenter");
    EXPECT_EQ(StatusOf("daily_coins"), QuestStatus::NotCollected);
    // Read after the relaunch and before any claim, so the ad's coins are left out and the
    // difference is the quest rewards alone.
    const int coins = Inventory().GetCurrencyValue();
    Tap("opener");
    RunFor(1);
    test::Render();
    Tap("BtnClaim");
    Tap("btnChest");
    Tap("BtnClaimAll");
    // Pocket Money, then Gold Rush, which the same 500 coins completed, and the chest of two quests.
    EXPECT_EQ(Inventory().GetCurrencyValue(), coins + 30 + 100 + 50);
    EXPECT_EQ(StatusOf("daily_coins"), QuestStatus::All);
    // Claiming again must pay nothing, so the total stays at 180 above the start.
    Tap("BtnClaimAll");
    EXPECT_EQ(Inventory().GetCurrencyValue(), coins + 30 + 100 + 50);

    Launch();
    EXPECT_EQ(StatusOf("daily_coins"), QuestStatus::All);
    // The reset happens in a running game, without a relaunch, and needs a frame after the skip to
    // take effect.
    engine::Time().Skip(kDay);
    RunFrames();
    EXPECT_EQ(StatusOf("daily_coins"), QuestStatus::NotCompleted);
}

TEST_F(Modules, QuestToastsTakeTurnsAndLeadToThePopup) {
    module.install = veyra::VeyraQuestInstaller::RegisterQuestManager;
    Launch();
    AddToHome(R"({"include": "VeyraQuestNotificationView"})");
    RunFrames();
    // Looks the toast up anew each time, as its text changes from one quest to the next.
    const auto toastText = [] {
        return engine::GetWorld().FindObject("questToast")->GetComponentInChildren<engine::Text>()->text;
    };

    // Completes one quest, which starts the next.
    Levels().SelectLevel(5);
    // One toast is read at 3 seconds and the other at 7, so the second must have waited for the
    // first instead of replacing it.
    RunFor(3);
    test::Render();
    EXPECT_EQ(toastText(), "Learner");
    RunFor(4);
    EXPECT_EQ(toastText(), "Road Tripper");
    Tap("questToast");
    Tap("tabCareer");
    Tap("BtnClaim");
    EXPECT_EQ(StatusOf("level_5"), QuestStatus::All);
    // This button closes the round trip: it leads from the popup back to a home screen that can be
    // used.
    Tap("BtnGo");
    EXPECT_TRUE(RunUntil([] { return IsUsable("ShopButton"); }));
}

// The step belongs to the home screen, so the test goes into the level and back to have that
// screen open again with three levels passed.
TEST_F(Modules, ATutorialStepHighlightsItsButtonAndEndsOnTheClick) {
    module.install = veyra::VeyraFTUEInstaller::RegisterFTUE;
    Launch();
    for (int level = 1; level <= 3; ++level) Levels().PassCurrentLevel();
    // Read after the levels are passed, so that the 100 coins found later can only be the bonus
    // the step pays as it starts.
    const int coins = Inventory().GetCurrencyValue();
    Tap("TaptoplayButton");
    Tap("btnHome");
    ASSERT_TRUE(RunUntil([] { return IsUsable("ShopButton"); }));
    RunFor(2);
    test::Render();
    // While the step runs, the play button is blocked and only the highlighted shop button takes a
    // tap.
    EXPECT_FALSE(IsUsable("TaptoplayButton"));
    EXPECT_EQ(Inventory().GetCurrencyValue(), coins + 100);

    Tap("ShopButton");
    RunFor(1);
    EXPECT_EQ(Get<kivo::IScreenManager>().CurrentActiveScreen().Value()->ClassName(),
              "CollectionScreenPresenter");
    EXPECT_FALSE(engine::GetWorld().FindObject("HighlightOverlay"));
    // Completion is saved, so the step still counts as done in the next run.
    Launch();
    EXPECT_TRUE(Get<veyra::VeyraFTUESystem>().IsFTUECompleted("garage"));
}

// Launches twice on one save with the tables changed in between, as an update would. The first run
// leaves progress behind, and the second has to cope with it.
TEST_F(Modules, BadRowsAndProgressThatNoLongerFitsAreLoggedAndTheGameStillStarts) {
    module.install = [](engine::ContainerBuilder& builder) {
        veyra::VeyraQuestInstaller::RegisterQuestManager(builder);
        veyra::VeyraFTUEInstaller::RegisterFTUE(builder);
    };
    Launch();
    // 60 coins leave the quest part of the way, so there is progress in the save that the new
    // condition cannot take over.
    Inventory().AddCurrency(60, "Coin", "test");
    EXPECT_EQ(StatusOf("daily_coins"), QuestStatus::NotCompleted);

    // An update that counts the quest by levels now, and brings a broken quest and a broken step.
    AddAsset(
        "resources/BlueprintData/VeyraQuest.csv",
        "Id,Name,Description,Image,Tags,Rewards,StartConditions,ShowConditions,CompleteConditions,"
        "ResetConditions,Target\n"
        "daily_coins,Pocket Money,,,Daily;Task,\"Currency:{\"\"Id\"\":\"\"Coin\"\",\"\"Value\"\":30}\",,,"
        "\"ReachLevel:{\"\"Level\"\":2}\",,\n"
        "broken,Broken,,,Daily,\"Currency:{\"\"Id\"\":\"\"Coin\"\",\"\"Value\"\":1}\",,,Nothing:{},,\n");
    // The first row is a valid step, while the second has a word where Radius needs a number. One
    // bad row must not cost the good one.
    AddAsset(
        "resources/BlueprintData/VeyraFTUE.csv",
        "Id,EnableTrigger,NextStepId,PreviousSteps,ScreenLocation,RequireTriggerComplete,RequireCondition,"
        "HighLightPath,ButtonCanClick,Radius,HandAnchor,HandRotation,HandSizeDelta,BonusOnStart,TooltipText,"
        "TooltipDuration,HideOnComplete,ShowUnlockPopup,ItemId,NextScreenName,DestinationName\n"
        "garage,true,,,HomeScreenPresenter,,,HomeScreenPresenter|ShopButton,false,100,TopRight,0|0|0,"
        "104|104,Coin:100,,0,false,false,,,\n"
        "broken,true,,,HomeScreenPresenter,,,HomeScreenPresenter|ShopButton,false,far,,0|0|0,96|96,,,0,"
        "false,false,,,\n");
    Launch();
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("no longer fits")));
    EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty()));
    // The progress that did not fit is dropped, so the quest starts over under its new condition.
    // Passing level 1 then reaches level 2, which is what it now asks for.
    EXPECT_EQ(StatusOf("daily_coins"), QuestStatus::NotCompleted);

    Levels().PassCurrentLevel();
    RunFrames();
    EXPECT_EQ(StatusOf("daily_coins"), QuestStatus::NotCollected);

    // The step before the broken one leads to the shop.
    EXPECT_FALSE(IsUsable("TaptoplayButton"));
    Tap("ShopButton");
    RunFor(1);
    EXPECT_TRUE(Get<veyra::VeyraFTUESystem>().IsFTUECompleted("garage"));
    EXPECT_EQ(Get<kivo::IScreenManager>().CurrentActiveScreen().Value()->ClassName(),
              "CollectionScreenPresenter");
}

TEST_F(Modules, ARaceRunsItsPeriod) {
    module.install = [](auto& builder) { veyra::VeyraRacingInstaller::RegisterRacingEvent(builder); };
    Launch();
    AddOpener("VeyraRacingEventScreenPresenter");
    auto& race = Get<veyra::VeyraEventRacingDataController>();
    // The next of the five racers, wrapping round: index 4 gives 0. It can therefore never be the
    // player.
    const int rival = (race.YourIndex() + 1) % 5;
    // Opens the race screen, compares its scores with the controller's, closes it and returns the
    // countdown. Closing matters, because the next call has to reach the opener again.
    const auto look = [&](bool takesPicture = false) {
        Tap("opener");
        RunFor(2);
        if (takesPicture) test::Render();
        const auto& view = *engine::GetWorld().FindComponent<veyra::VeyraRacingEventScreenView>();
        EXPECT_EQ(view.playerSliders[rival]->scoreText->text,
                  std::to_string(race.GetPlayerData(rival).Score));
        EXPECT_EQ(view.userCurrentAmountText->text, fmt::format("{}/1000", race.YourNewScore()));
        Tap("btnClose");
        return view.countDownText->text;
    };

    EXPECT_THAT(look(), testing::AnyOf("4 days", "5 days"));
    const int early = race.GetPlayerData(rival).Score;
    // These nine levels are passed while the race is on and make up the whole final score of 450,
    // at 50 each.
    for (int level = 1; level <= 9; ++level) Levels().PassCurrentLevel();
    engine::Time().Skip(2 * kDay);
    look(true);
    const int late = race.GetPlayerData(rival).Score;
    EXPECT_GT(early, 0);
    EXPECT_GT(late, early);

    // Seven days have now been skipped in all, more than the 4 or 5 that were left. The level
    // passed after that adds nothing, and the rival's score stands still too.
    engine::Time().Skip(5 * kDay);
    Levels().PassCurrentLevel();
    EXPECT_THAT(look(), testing::StartsWith("0 second"));
    EXPECT_EQ(race.GetPlayerData(rival).Score, late);
    EXPECT_EQ(race.YourNewScore(), 450);
}

TEST_F(Modules, TheCapturePanelOpensOnItsGestureAndJumpsToALevel) {
    module.install = veyra::OrvantaCheatInstaller::RegisterCapturePanel;
    Launch();
    // Two short gestures must not add up to a long one, so the turns are counted afresh with each
    // press.
    DrawCircles(2);
    DrawCircles(2);
    ASSERT_FALSE(IsUsable("inputLevel"));
    DrawCircles(4);

    // With nothing typed yet, the button leaves the level as it is.
    Tap("btnChangeLevel");
    EXPECT_EQ(Levels().CurrentLevel(), 1);
    Type("inputLevel", "3");
    Tap("btnChangeLevel");
    EXPECT_EQ(Levels().CurrentLevel(), 3);
    // The level number changes at once, but the map needs time to load and spawn.
    RunFor(4);
    EXPECT_EQ(Get<MapController>().CurrentMap->Object().name, "Map_3");

    const int coins = Inventory().GetCurrencyValue();
    Type("inputCurrencyValue", "250");
    Tap("btnAddCurrency");
    EXPECT_EQ(Inventory().GetCurrencyValue(), coins + 250);
    Tap("ddCurrency");
    test::Render();
    EXPECT_FALSE(IsUsable("inputLevel")) << "The open list lies over the panel";
    // Taps beside the list to close it, as it would otherwise still cover the controls used next.
    TapAt({10, 500});

    Tap("onOffUI");
    Tap("btnClose");
    EXPECT_FALSE(IsUsable("inputLevel"));
    EXPECT_FALSE(IsUsable("ShopButton"));
}

}  // namespace
}  // namespace drivlo
