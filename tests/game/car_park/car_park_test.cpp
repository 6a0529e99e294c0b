/*
 * Plays the car park mode of the whole game, from launch to home screen, with drawn finger paths
 * and taps. Start puts a test map in place of the first level, launches the game and opens the car
 * park scene; Draw then sends a path as input and Reaches waits for a car's state. The records,
 * signals, objects and sounds left behind are what the tests judge. Launch restarts the engine on
 * the same data folder, so saved progress carries over within a test but not between tests.
 */
#include "game/car_park/car/car_park.h"

#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_records.h"
#include "game/app/game_remote_config.h"
#include "game/app/game_signals.h"
#include "game/app/start_game.h"
#include "game/car_park/car_park_controller.h"
#include "game/car_park/drawing/draw_line_car_park.h"
#include "game/car_park/map/challenge_map.h"
#include "game/car_park/map/map_car_park_controller.h"
#include "game/car_park/progress/car_park_level_data_controller.h"
#include "game/car_park/screens/game_win_screen.h"
#include "game/car_park/screens/tutorial.h"
#include "game/scene_change/change_scene_services.h"
#include "support/ui_test.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {
namespace {

using engine::System;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

// The path from start to finish runs straight up the middle, and the coin lies on its first half,
// at y = -4.
constexpr std::string_view kOneCar =
    R"({"include": "ParkPair", "with": {"from": [0, -8, 0], "to": [0, 8, 0]}},
                                        {"include": "ParkCoin", "position": [0, -4, 0]})";
// The straight paths of these two cars meet at the origin.
constexpr std::string_view kCrossing =
    R"({"include": "ParkPair", "with": {"from": [-4, -8, 0], "to": [4, 8, 0]}},
                                          {"include": "ParkPair", "with": {"from": [4, -8, 0], "to": [-4, 8, 0]}})";

/// The whole game, with a finger to play its car park.
struct CarParkMode : test::UiTest {
    // The engine is stopped here because the members, among them the data folder it uses, are
    // destroyed right after this body.
    ~CarParkMode() override { StopEngine(); }

    template <class T>
    static T& Get() {
        // Asks the container that is current at the time of the call, so the results should be
        // fetched again after a launch or a change of scene.
        return kivo::GetCurrentContainer().Resolve<T>();
    }
    static CarPark& Car(int index = 0) { return *Get<CarParkController>().ListCurrentsCar().at(index); }
    static Vec2 Place(int index = 0) { return Car(index).GetTransform().Position(); }
    static auto& Levels() { return Get<VeyraCarParkLevelDataController>(); }

    template <class T>
    static std::size_t Count() {
        return engine::GetWorld().FindComponents<T>().size();
    }

    static bool IsEngineHeard() {
        return std::ranges::any_of(
            engine::GetWorld().FindComponents<engine::AudioSource>(), [](auto* source) {
                // A looping source on the Sound channel is taken for a running engine; looping
                // keeps one-shot effects out, and the channel keeps out other loops such as those
                // played elsewhere.
                return source->IsPlaying() && source->loop && source->channel == engine::AudioChannel::Sound;
            });
    }

    // Replaces the map of the first level alone, and has to run before that map is loaded.
    void UseMap(std::string_view pieces) {
        AddAsset("ChallengeMap_1.json", fmt::format(R"({{"include": "ParkMap", "children": [{}]}})", pieces));
    }

    void Launch() {
        RestartEngine();
        // The folder must be open before the game starts, since the game reads its records from
        // there.
        System<engine::Device>().OpenDataFolder(data.Path());
        StartGame();
        ASSERT_TRUE(RunUntil([] { return engine::GetWorld().ActiveScene().Name() == kMainScene; }));
        RunFor(1);
    }

    void Enter() {
        Await(Get<ChangeSceneServices>().OpenScene(kCarParkScene));
        ASSERT_TRUE(RunUntil([] { return IsUsable("btnReplay"); }));
        // Subscribed once the first map is already up, so respawns counts later maps and stays 0
        // until the level is spawned again.
        Get<kivo::SignalBus>().Subscribe<MapCarParkSpawnedSignal>({this, [this] { ++respawns; }});
    }

    void Start(std::string_view pieces) {
        UseMap(pieces);
        Launch();
        Enter();
    }

    void GoHome() {
        Tap("btnHome");
        ASSERT_TRUE(RunUntil([this] {
            // An ad may cover the way home, so its close button is tapped whenever it is usable
            // while waiting.
            if (IsUsable("btnCloseAd")) Tap("btnCloseAd");
            return IsUsable("TaptoplayButton");
        }));
    }

    /// All within one frame.
    void Draw(const std::vector<Vec2>& points, bool releases = true) {
        const auto pixel = [](Vec3 point) { return engine::Camera::Main()->WorldToScreenPoint(point); };
        auto& input = System<engine::Input>();
        Vec3 finger(points.front(), kPathDepth);
        input.Press(pixel(finger));
        // The points are world positions. The finger goes from one to the next in steps of at most
        // 0.4, so 16 units take 40 moves. The exact comparison ends the loop because MoveTowards
        // lands on its target when it is within one step.
        for (const Vec2& point : points) {
            while (Vec2(finger) != point)
                input.Move(pixel(finger = engine::MoveTowards(finger, {point, kPathDepth}, 0.4f)));
        }
        if (releases) input.Release(pixel(finger));
        RunFrames();
    }

    template <class State>
    [[nodiscard]] bool Reaches(int index = 0) {
        return RunUntil([index] { return Car(index).IsIn<State>(); }, 10);
    }

    test::TempDir data;
    int respawns = 0;
};

TEST_F(CarParkMode, AWinCountsOnceInBothModesPaysItsCoinsAndIsSaved) {
    Start(kOneCar);
    const int coins = Get<veyra::VeyraInventoryDataController>().GetCurrencyValue();
    int winsAtSignal = 0;
    Get<kivo::SignalBus>().Subscribe<LevelCarParkEndSignal>(
        {this, [&](const LevelCarParkEndSignal& end) {
             // Reads the win count at the moment of the signal, so the win must be recorded before
             // the signal goes out. Adding up means a second signal would show as more than 1.
             winsAtSignal += Levels().GetLevelData(end.Level)->WinCount;
         }});
    Draw({{0, -8}, {0, 8}});
    ASSERT_TRUE(Reaches<CarParkWinState>());

    // The level is already won: neither another check nor another drawing may count it again or
    // move the car.
    Get<CarParkController>().CheckWinCondition();
    Draw({{0, -8}, {3, 0}});
    EXPECT_TRUE(Car().IsIn<CarParkWinState>());
    EXPECT_EQ(winsAtSignal, 1);

    Tap("btnNext");
    ASSERT_TRUE(RunUntil([] { return IsUsable("btnReplay"); }));
    EXPECT_EQ(Get<MapCarParkController>().CurrentMap->Object().name, "ChallengeMap_2");
    EXPECT_EQ(Get<veyra::VeyraInventoryDataController>().GetCurrencyValue(), coins + 5);

    // The new run has nothing but the saved records to go by, so these values prove the win was
    // stored, in the progress of both modes.
    Launch();
    EXPECT_EQ(Levels().CurrentLevel(), 2);
    EXPECT_EQ(Levels().MaxLevel(), 1);
    EXPECT_EQ(Get<veyra::VeyraLevelDataController>().CurrentLevel(), 2);
}

TEST_F(CarParkMode, LosingAndSkippingAreRecordedAndReported) {
    Start(kOneCar);
    Levels().LoseCurrentLevel();
    Levels().SkipCurrentLevel();
    EXPECT_EQ(Levels().TotalLose(), 1);
    EXPECT_EQ(Levels().GetLevelData(1)->LevelStatus, veyra::LevelData::Status::Skipped);
    EXPECT_EQ(Levels().CurrentLevel(), 2);
    EXPECT_EQ(Get<veyra::VeyraLevelDataController>().CurrentLevel(), 2);

    // The engine is stopped first so that the analytics file is complete when it is read.
    StopEngine();
    std::ifstream analytics(data.Path() / "analytics.jsonl");
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(analytics), {}),
                testing::ContainsRegex("play_.*_level_1"));
}

TEST_F(CarParkMode, APathStartsOnlyNearACarAndIsCarriedOnFromWhereItStands) {
    Start(kOneCar);
    // The car stands at x = 0, so this path begins 1.55 away and is ignored, while the next begins
    // 1.45 away and is accepted. The limit lies between the two.
    Draw({{1.55f, -8}, {0, 0}});
    EXPECT_TRUE(Car().IsIn<CarParkReadyState>());

    Draw({{1.45f, -8}, {0, -4}, {3, 2}});
    ASSERT_TRUE(Reaches<CarParkStayState>());
    EXPECT_NEAR(glm::distance(Place(), {3, 2}), 0, 0.2);
    EXPECT_EQ(Get<CacheLocalData>().EarnedCoin, 5);

    // The car now stands at (3, 2), about 3.6 from this point, so lying on the old path does not
    // help.
    Draw({{0, 0}, {0, 8}});
    EXPECT_TRUE(Car().IsIn<CarParkStayState>());

    Draw({{3, 2}, {0, 8}});
    // The new drawing clears the coins, and the coin counts again on the way to the win although
    // the added stretch does not touch it: the car drives the whole path again from its start.
    EXPECT_EQ(Get<CacheLocalData>().EarnedCoin, 0);
    ASSERT_TRUE(Reaches<CarParkWinState>());
    EXPECT_EQ(Get<CacheLocalData>().EarnedCoin, 5);
}

TEST_F(CarParkMode, NoPathStartsThroughAnotherScreen) {
    Start(kOneCar);
    Await(Get<kivo::IScreenManager>().OpenScreen<GameWinScreenPresenter>());
    RunFor(1);
    Draw({{0, -8}, {0, 8}});
    EXPECT_TRUE(Car().IsIn<CarParkReadyState>());
}

TEST_F(CarParkMode, TheScenesRemoteValuesStopListeningWithIt) {
    Start(kOneCar);
    // Taken while the scene is open, because after GoHome the current container is no longer the
    // scene's.
    const engine::Lifetime listener = Get<GameRemoteConfig>().GetLifetime();
    GoHome();
    EXPECT_FALSE(listener.IsAlive());
}

TEST_F(CarParkMode, APathEndsWhereItLeavesTheMapAndDoesNotSnapToAnotherCarsSpot) {
    Start(kCrossing);
    // The path passes (-4, 8), the other car's finish, and leaves the map on the left before it
    // turns to its own at (4, 8). The car must stop at the edge, snapping to neither finish.
    Draw({{-4, -8}, {-4, 8}, {-7.6f, 8}, {4, 8}});
    ASSERT_TRUE(Reaches<CarParkStayState>());
    EXPECT_LT(Place().x, -6);
}

TEST_F(CarParkMode, ANewDrawingStopsTheRunUnderWayWithoutParking) {
    Start(kOneCar);
    Draw({{0, -8}, {0, 8}});
    ASSERT_TRUE(RunUntil([] { return Place().y > 7.6f; }));
    // Released before the car is back at its start.
    Draw({{0, -8}, {-4, -2}});
    ASSERT_TRUE(Reaches<CarParkStayState>());
    // Gives the first run, which was nearly home, time to show itself if it had not been called
    // off; the level would then have moved on from 1.
    RunFor(2);
    EXPECT_NEAR(glm::distance(Place(), {-4, -2}), 0, 0.2);
    EXPECT_TRUE(Car().collider->IsEnabled());
    EXPECT_EQ(Levels().CurrentLevel(), 1);
}

TEST_F(CarParkMode, TwoCarsThatCrashTogetherRestartTheLevelOnceAtAnyFrameRate) {
    // Both cars must notice the crash however far they move in one frame, and their two losses
    // must lead to one new map, not two.
    for (const double rate : {20, 60, 144}) {
        framesPerSecond = rate;
        respawns = 0;
        Start(kCrossing);
        Draw({{-4, -8}, {4, 8}});
        Draw({{4, -8}, {-4, 8}});
        ASSERT_TRUE(Reaches<CarParkLoseState>());
        EXPECT_TRUE(Car(1).IsIn<CarParkLoseState>());
        RunFor(3);
        EXPECT_EQ(respawns, 1);
        EXPECT_EQ(Count<ChallengeMap>(), 1u);
        EXPECT_EQ(Count<CarPark>(), 2u);
        EXPECT_EQ(Place(), Vec2(-4, -8));
    }
}

TEST_F(CarParkMode, OneCrashOfTwoLeavesTheLevelToBeRedrawn) {
    Start(fmt::format(R"({}, {{"include": "ParkBarrel", "position": [-4, 0, 0]}})", kCrossing));
    Draw({{-4, -8}, {-4, 4}});
    ASSERT_TRUE(Reaches<CarParkLoseState>());
    RunFor(3);
    // One of the two cars has crashed and the other was never drawn, so the level is not
    // restarted. The next path avoids the barrel, and the win state it reaches belongs to that car
    // alone.
    EXPECT_EQ(respawns, 0);
    Draw({{-4, -8}, {4, 8}});
    EXPECT_TRUE(Reaches<CarParkWinState>());
}

TEST_F(CarParkMode, ClosedGatesAreDeadlyAndAPortalTakesACarOffItsPath) {
    for (const char* gate : {R"({"include": "ParkBarrier"})", R"({"include": "ParkRiver"})"}) {
        Start(fmt::format("{}, {}", kOneCar, gate));
        Draw({{0, -8}, {0, 8}});
        EXPECT_TRUE(Reaches<CarParkLoseState>()) << gate;
    }
    Start(fmt::format(R"({}, {{"include": "ParkPortals", "with": {{"from": [0, 0, 0], "to": [5, 3, 0]}}}})",
                      kOneCar));
    Draw({{0, -8}, {0, 8}});
    ASSERT_TRUE(Reaches<CarParkStayState>());
    // The car ends exactly at the portal's exit and stays there: the rest of the drawn path, up to
    // the finish, is given up.
    EXPECT_EQ(Place(), Vec2(5, 3));
    RunFrames(5);
    EXPECT_TRUE(engine::GetWorld().FindObject("vfx_teleport"));
    RunFor(2);
    EXPECT_FALSE(engine::GetWorld().FindObject("vfx_teleport"));
}

TEST_F(CarParkMode, ReplacingTheMapCallsOffItsWinScreenAndRequestsQueueUp) {
    Start(kOneCar);
    Draw({{0, -8}, {0, 8}});
    ASSERT_TRUE(Reaches<CarParkWinState>());
    // Neither request is awaited, so the second arrives while the first may still be at work. They
    // are handled in turn, which leaves a single map, that of level 24, with its three cars.
    Get<MapCarParkController>().SpawnLevel(5);
    Get<MapCarParkController>().SpawnLevel(24);
    RunFor(3);
    EXPECT_FALSE(IsUsable("btnNext"));
    EXPECT_EQ(Count<ChallengeMap>(), 1u);
    EXPECT_EQ(Count<CarPark>(), 3u);
    EXPECT_EQ(Get<MapCarParkController>().CurrentMap->Object().name, "ChallengeMap_12");
}

TEST_F(CarParkMode, AMapThatCannotBePlayedIsLoggedAndLeavesTheWayHome) {
    // The first map has the crossing twice and so four cars; in the second, null takes the
    // FinishPoint away from the end point.
    const std::pair<std::string, std::string> kCases[] = {
        {fmt::format("{0}, {0}", kCrossing), "has 4 cars"},
        {R"({"include": "ParkPair", "children": [{"name": "endPoint", "car_park.FinishPoint": null}]})",
         "End point with index 0 is wrong"},
    };
    for (const auto& [pieces, error] : kCases) {
        Start(pieces);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(Count<ChallengeMap>() + Count<CarPark>(), 0u);
        // With no cars on the map, a check that all of them are parked would hold trivially; the
        // level must stay at 1 all the same.
        Get<CarParkController>().CheckWinCondition();
        EXPECT_EQ(Levels().CurrentLevel(), 1);
        GoHome();
    }
}

TEST_F(CarParkMode, TheHandShowsOnTheFirstLevelUntilThePathIsDrawn) {
    Launch();
    Enter();
    EXPECT_EQ(Count<Tutorial>(), 1u);
    // The finger is still down, so the hand goes away during the drawing and not on release.
    Draw({{0, -8}, {0, 7}}, false);
    EXPECT_EQ(Count<Tutorial>(), 0u);

    Levels().SelectLevel(13);
    Await(Get<MapCarParkController>().SpawnLevel(MapCarParkController::kCurrentLevel));
    RunFrames(2);
    EXPECT_EQ(Count<Tutorial>(), 0u);
}

TEST_F(CarParkMode, TwentyRoundTripsInMidDriveLeaveNothingBehind) {
    framesPerSecond = 20;
    UseMap(fmt::format(R"({}, {{"include": "ParkBarrel", "position": [4, -2, 0]}})", kCrossing));
    Launch();
    std::vector<std::size_t> counts;
    for (int trip = 0; trip < 20; ++trip) {
        Enter();
        EXPECT_EQ(engine::Physics().gravity, Vec3(0, 0, 9.8f));
        Draw({{4, -8}, {4, 0}});
        // Car 1 hits the barrel after a short way, while this long detour keeps car 0 driving. Its
        // engine is therefore still heard when the scene is left, and must fall silent with it.
        Draw({{-4, -8}, {-6, 4}, {2, 4}, {-2, -4}, {-2, 9}});
        ASSERT_TRUE(Reaches<CarParkLoseState>(1));
        EXPECT_TRUE(IsEngineHeard());
        GoHome();
        RunFor(2);
        EXPECT_FALSE(IsEngineHeard());
        // The scene turns gravity along z for its own use and has to give the usual downward pull
        // back when it closes.
        EXPECT_EQ(engine::Physics().gravity, Vec3(0, -9.8f, 0));
        counts.push_back(engine::GetWorld().ObjectCount());
    }
    // The first trips fill the pools.
    EXPECT_THAT(std::span(counts).subspan(2), testing::Each(counts[2]));
}

}  // namespace
}  // namespace drivlo
