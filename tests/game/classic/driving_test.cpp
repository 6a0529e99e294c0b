/*
 * Plays whole levels with simulated touches, from small maps put together as JSON, and checks how
 * the car, camera, sounds, screens and saved progress respond. A test that needs its own ground
 * sets the map first, then starts the level, and after that draws, drags or replays. The end of a
 * level arrives as a signal that the fixture collects in outcomes, while the car's state and its
 * frozen physics tell how far an attempt has got.
 */
#include "engine/audio/audio_source.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/interface_camera.h"
#include "framework/audio/audio_service.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_records.h"
#include "game/classic/background/background_controller.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/classic/drawing/handle_drivlo_services.h"
#include "game/classic/drawing/line_manager.h"
#include "game/classic/map/map_controller.h"
#include "game/classic/states/car_earn_coin_state.h"
#include "level_test.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

// Pieces other than ground end in a comma and ground pieces do not, so ground has to come last
// when the strings are joined.
const std::string kZone = R"({"include": "Zone", "position": [8, 0, 0]},)";
const std::string kRoad =
    R"({"include": "Ground", "with": {"points": [[-5, 0], [60, 0], [60, -7], [-5, -7]]}})";
// The gap runs from x 11 to x 18, so a flight has to carry the car over 7 units.
const std::string kGap = R"({"include": "Ground", "with": {"points": [[-5, 0], [11, 0], [11, -7], [-5, -7]]}},
                            {"include": "Ground", "with": {"points": [[18, 0], [60, 0], [60, -7], [18, -7]]}})";
const std::string kHill = R"({"include": "Ground", "with": {"points":
                              [[-5, 0], [6, 0], [14, 4], [20, 4], [30, 0], [60, 0], [60, -7], [-5, -7]]}})";
// The ramp climbs to 4 at x 16 and then drops straight back to the road.
const std::string kRamp = R"({"include": "Ground", "with": {"points":
                              [[-5, 0], [4, 0], [16, 4], [16, 0], [60, 0], [60, -7], [-5, -7]]}})";
const std::string kSpikes = R"({"include": "Spikes", "position": [13, 0, 0]},)";
const std::string kTnt = R"({"include": "Tnt", "position": [14, 0, 0]},)";
const std::string kMine = R"({"include": "Mine", "with": {"to": [0, 0.5, 0]}, "position": [15, 5, 0]},)";
const std::string kWall =
    R"({"include": "Platform", "with": {"points": [[15, 0], [17, 0], [17, 9], [15, 9]]}},)";

// Stroke points are fractions of the draw panel, from (0, 0) at its minimum corner to (1, 1) at
// its maximum.
const std::vector<engine::Vec2> kArc{
    {0.05f, 0.2f}, {0.2f, 0.6f}, {0.4f, 0.75f}, {0.6f, 0.65f}, {0.75f, 0.4f}};
// On a panel worth twenty units across, 0.05 to 0.75 is a flight of about 14 units.
const std::vector<engine::Vec2> kFlat{{0.05f, 0.5f}, {0.75f, 0.5f}};

// An empty stroke means the car just drives, and wins is the single outcome expected.
struct Drive {
    std::string name;
    std::string map;
    std::vector<engine::Vec2> stroke;
    bool wins;
};

// GoogleTest finds this by its name and prints the drive's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const Drive& drive, std::ostream* out) {
    *out << drive.name;
}

// The same obstacle appears with strokes that clear it and strokes that do not. ShortOfAGap, for
// example, spans 0.25 of the panel, about 5 units, which is less than the 7 of the gap.
const Drive kDrives[] = {
    {"OverAHill", kHill, {}, true},
    {"OffARamp", kRamp, {}, true},
    {"IntoTheSea", kGap, {}, false},
    {"IntoSpikes", kSpikes + kRoad, {}, false},
    {"IntoAnExplosive", kTnt + kRoad, {}, false},
    {"ArcOverAGap", kZone + kGap, kArc, true},
    {"FlatOverAGap", kZone + kGap, kFlat, true},
    {"ShortOfAGap", kZone + kGap, {{0.05f, 0.2f}, {0.3f, 0.5f}}, false},
    {"ArcOverSpikes", kZone + kSpikes + kRoad, kArc, true},
    {"FlatIntoSpikes", kZone + kSpikes + kRoad, kFlat, false},
    {"FlatIntoAnExplosive", kZone + kTnt + kRoad, kFlat, false},
    {"ArcIntoAMine", kZone + kMine + kRoad, kArc, false},
    {"DiveIntoTheRoad",
     kZone + kSpikes + kRoad,
     {{0.05f, 0.5f}, {0.3f, 0.95f}, {0.6f, 0.9f}, {0.8f, 0.05f}},
     true},
    {"SinkIntoTheRoad", kZone + kRoad, {{0.05f, 0.5f}, {0.9f, 0.38f}}, true},
    {"LoopTheLoop",
     kZone + kGap,
     {{0.05f, 0.1f}, {0.4f, 0.3f}, {0.55f, 0.6f}, {0.4f, 0.9f}, {0.25f, 0.6f}, {0.45f, 0.35f}, {0.8f, 0.3f}},
     true},
};

class Driving : public LevelTest, public testing::WithParamInterface<Drive> {};

TEST_P(Driving, EndsTheSameWayAtEveryFrameRate) {
    const Drive& drive = GetParam();
    UseMap(drive.map);
    std::optional<float> firstEnd;
    for (const double rate : {60, 30, 144}) {
        SCOPED_TRACE(rate);
        // The rate is set before the level starts, so that launch, landing and drive all run at
        // it.
        framesPerSecond = rate;
        StartLevel();
        if (!drive.stroke.empty()) Draw(drive.stroke);
        ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); })) << Head().x;
        // The extra second would reveal a second outcome, as the list must hold exactly one.
        RunFor(1);
        EXPECT_THAT(outcomes, ElementsAre(drive.wins));
        // Sinking is noticed once a frame, so a wreck tumbles to the sea bed a step sooner or later.
        const bool hasSunk = Head().y < -7;
        // Each pass is compared with the one before it, and the first, having none, with itself.
        EXPECT_NEAR(Head().x, firstEnd.value_or(Head().x), hasSunk ? 1 : 0.1f);
        firstEnd = Head().x;
        if (drive.wins) EXPECT_GT(TheCar().Head().Up().y, 0.99f);
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, Driving, testing::ValuesIn(kDrives),
                         [](const auto& test) { return test.param.name; });

using Flight = LevelTest;

TEST_F(Flight, ThePanelIsTwentyByNineAndTheCameraShowsItAll) {
    UseMap(kZone + kRoad);
    StartLevel();
    ASSERT_TRUE(Reaches<CarDrawingState>());
    RunFor(2);
    const Vec3 start = Head();
    for (const Vec3& reach : {Vec3(-2, 0, 0), Vec3(0, 9, 0), Vec3(20, 9, 0), Vec3(20, -4, 0)}) {
        // The camera needs a world position, which is why this does not use Head(), measured from
        // the start of the map.
        const Vec3 pixel = engine::Camera::Main()->WorldToScreenPoint(TheCar().Head().Position() + reach);
        EXPECT_TRUE((engine::Rect{{0, 352}, {540, 860}}.Contains(pixel))) << reach.x << ": " << pixel.x;
    }

    Draw({{0.01f, 0.01f}, {0.99f, 0.99f}});
    const float length = TheCar().DefaultSplineLength;
    EXPECT_NEAR(glm::distance(TheCar().Head().Position(), TheCar().Tail().Position()), length, 0.4f);
    // Physics stays frozen during the flight, so its release marks the end.
    ASSERT_TRUE(RunUntil([] { return !TheCar().FreezePhysics(); }));
    // The first point is the first move, a little way along.
    EXPECT_NEAR(Head().x - start.x, 20 * 0.965f + length, 0.15f);
    EXPECT_NEAR(Head().y - start.y, 9 * 0.965f, 0.15f);
    EXPECT_NEAR(Head().z, 0, 1e-3);
    EXPECT_NEAR(TheCar().BodySpline->Length(), length, 1e-3);
}

TEST_F(Flight, AWallStopsTheHeadAndTheCarDropsBeforeIt) {
    UseMap(kZone + kWall + kRoad);
    StartLevel();
    Draw({{0.05f, 0.2f}, {0.2f, 0.6f}, {0.9f, 0.6f}});
    ASSERT_TRUE(Reaches<CarRunningState>());
    // The near face of the wall is at x 15, so the head stops about a unit before it and then
    // comes to rest on the road.
    EXPECT_NEAR(Head().x, 14, 0.4f);
    EXPECT_NEAR(Head().y, 0.6f, 0.1f);
}

TEST_F(Flight, ATapIsNoStrokeAndHidingThePanelAbandonsOne) {
    UseMap(kZone + kGap);
    StartLevel();
    Draw({{0.5f, 0.5f}});
    EXPECT_TRUE(IsUsable("DrawPanel"));

    // The finger stays down, so the stroke is still under way when the panel is hidden.
    Draw(kFlat, false);
    RunFor(0.2);
    auto& audio = Get<kivo::IAudioService>();
    EXPECT_TRUE(audio.GetLoopingSound("sfx_draw"));
    // Hiding must stop the sound and empty the line, and showing the panel again must not bring
    // the stroke back.
    for (const bool isShown : {false, true}) Get<kivo::SignalBus>().Fire(DrawControllerSignal{isShown});
    EXPECT_FALSE(audio.GetLoopingSound("sfx_draw"));
    EXPECT_THAT(Get<LineManager>().GetLinePosition(), IsEmpty());
    // Lifting the finger now must not launch the abandoned stroke, which would freeze the physics.
    engine::System<engine::Input>().Release({});
    RunFrames();
    EXPECT_FALSE(TheCar().FreezePhysics());
}

TEST_F(Flight, AReplayEndsTheFlightAndTheExplosionOfTheOldAttempt) {
    UseMap(kZone + kSpikes + kRoad);
    StartLevel();
    Draw(kArc);
    ASSERT_TRUE(RunUntil([] { return !TheCar().FreezePhysics(); }));
    Replay();
    Draw(kArc);
    RunFor(0.5);
    Replay();
    ASSERT_TRUE(Reaches<CarDrawingState>());
    // Here a timeout is the success: anything left over from the old flight would take the panel
    // away within the six seconds.
    EXPECT_FALSE(RunUntil([] { return !IsUsable("DrawPanel"); }, 6));

    Draw(kFlat);
    ASSERT_TRUE(Reaches<CarLoseState>());
    Replay();
    // The old attempt had reached its losing state but not yet reported it, and that report must
    // never come.
    RunFor(3);
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(Flight, TheStrokeIsUnderTheFingerInTheFrameOfEachMove) {
    UseMap(kZone + kRoad);
    StartLevel();
    // One point with no release is a press without a move, so the line has no points of its own
    // yet.
    Draw({{0.5f, 0.5f}}, false);
    auto& input = engine::System<engine::Input>();
    const engine::Vec2 finger = input.PointerPosition() + engine::Vec2(40, 20);
    for (const engine::Vec2& position : {finger, finger + engine::Vec2(0, 400)}) {
        input.Move(position);
        RunFrames();
        // The second move is off the panel.
        EXPECT_THAT(Get<LineManager>().RequireComponent<engine::LineRenderer>().points,
                    ElementsAre(engine::ScreenToInterface(finger)));
    }
}

// At 144 frames a second, a car placed only by the physics steps would stand still in some frames
// and jump in others. The test therefore asks that each frame moves the car forward, and that the
// strides of car and camera differ little from those of the frame before.
TEST_F(Flight, CarAndCameraMoveEvenlyBetweenTheStepsOfPhysics) {
    const auto expectEven = [this](std::string_view when) {
        SCOPED_TRACE(when);
        const auto positions = [] {
            // Car and camera share one vector, so that a single distance compares both strides.
            return engine::Vec2(Head().x, engine::Camera::Main()->GetTransform().Position().x);
        };
        std::optional<engine::Vec2> lastStride;
        for (int frame = 0; frame < 40; ++frame) {
            const engine::Vec2 before = positions();
            RunFrames();
            const engine::Vec2 stride = positions() - before;
            // A failed assertion leaves only this lambda, so the other phase is still checked.
            ASSERT_GT(stride.x, 0.02f) << frame;
            ASSERT_LT(glm::distance(stride, lastStride.value_or(stride)), 0.02f) << frame;
            lastStride = stride;
        }
    };
    // The zone lies at 16 instead of 8 to leave enough road for the forty frames of driving.
    UseMap(R"({"include": "Zone", "position": [16, 0, 0]},)" + kRoad);
    framesPerSecond = 144;
    StartLevel();
    ASSERT_TRUE(RunUntil([] { return Head().x > 6; }));
    expectEven("driving");
    Draw({{0.05f, 0.2f}, {0.9f, 0.9f}});
    RunFor(0.4);
    expectEven("flying");
}

TEST_F(Flight, TheTailAloneCanEndIt) {
    UseMap(kZone + kRoad);
    StartLevel();
    ASSERT_TRUE(Reaches<CarDrawingState>());
    RunFor(1);
    const Vec3 tail = TheCar().Tail().Position();
    // Freezing the physics leaves the car's movement to the flight code called below.
    TheCar().SetFreezePhysics(true);
    // A straight path of 10 units that begins at the tail, so the distance covered can be read
    // from x alone.
    TheCar().SetPoints(std::array{tail, tail + Vec3(5, 0, 0), tail + Vec3(10, 0, 0)});

    HandleDrivlo2Services flights(Get<kivo::SignalBus>());
    Await(flights.MoveTail(Get<CarStateManager>(), Get<CarController>()));
    const float length = TheCar().DefaultSplineLength;
    // The tail stops short of the end by the square root of the car's length: for a length of 3
    // that would be 10 - 1.73 = 8.27.
    EXPECT_NEAR(TheCar().Tail().Position().x - tail.x, 10 - std::sqrt(length), 0.5f);
    // The body must have its normal length back, although the points above stretched it to 10.
    EXPECT_NEAR(TheCar().BodySpline->Length(), length, 1e-3);
    EXPECT_TRUE(Reaches<CarRunningState>());
}

using Level = LevelTest;

TEST_F(Level, ElementsActOnceEach) {
    UseMap(R"({"include": "Coin", "position": [0.5, 3, 0]}, {"include": "Key", "position": [12, 1, 0]},
              {"include": "Coin", "with": {"value": 5}, "position": [8, 1, 0]},
              {"include": "Door", "position": [20, 0, 0]},)" +
           kRoad);
    StartLevel();
    // The first coin meets head and tail at once, as the car drops through it.
    Replay();
    ASSERT_TRUE(Reaches<CarWinningState>());
    // A coin without a value counts 1 and the other 5. Were head and tail both to collect one, the
    // sum would be higher.
    EXPECT_EQ(Get<CacheLocalData>().EarnedCoin, 6);
    // During the attempt the key is held under a temporary name. The next test shows that it
    // reaches the permanent one only with a win.
    EXPECT_EQ(Get<veyra::VeyraInventoryDataController>().GetCurrencyValue("Temp_ChestRoomKey"), 1);
    EXPECT_NEAR(engine::GetWorld().FindObject("Hinge")->GetTransform().LocalEulerAngles().y, 90, 0.01f);
    EXPECT_FALSE(Get<kivo::IAudioService>().GetLoopingSound("sfx_engine"));
}

TEST_F(Level, OnlyAWinMovesOnAndKeepsTheKey) {
    for (const bool wins : {true, false}) {
        SCOPED_TRACE(wins);
        // The key at x 8 comes before the gap at 11, so the losing run picks it up too.
        UseMap(R"({"include": "Key", "position": [8, 1, 0]},)" + (wins ? kRoad : kGap));
        StartLevel();
        ASSERT_TRUE(RunUntil([&] {
            // No screen may be active yet, so the pointer is tested before its class name is read.
            const auto& screen = Get<kivo::IScreenManager>().CurrentActiveScreen().Value();
            return screen && screen->ClassName() == (wins ? "WinScreenPresenter" : "LoseScreenPresenter");
        }));
        // The losing pass runs second and still expects level 1, so it depends on starting without
        // the progress of the win.
        EXPECT_EQ(Get<veyra::VeyraLevelDataController>().CurrentLevel(), wins ? 2 : 1);
        EXPECT_EQ(Get<veyra::VeyraInventoryDataController>().GetCurrencyValue("ChestRoomKey"), wins ? 1 : 0);
    }
}

TEST_F(Level, ACrashStopsTheEngineButIsItselfHeard) {
    UseMap(kSpikes + kRoad);
    StartLevel();
    // The first crash loads the sound, so that the second starts it at once.
    ASSERT_TRUE(Reaches<CarLoseState>());
    RunFor(0.2);
    Replay();
    ASSERT_TRUE(Reaches<CarLoseState>());
    RunFrames(2);
    EXPECT_FALSE(Get<kivo::IAudioService>().GetLoopingSound("sfx_engine"));
    EXPECT_TRUE(std::ranges::any_of(
        engine::GetWorld().FindComponents<engine::AudioSource>(),
        [](auto source) { return source->channel == engine::AudioChannel::Sound && source->IsPlaying(); }));
}

TEST_F(Level, TheBorderIsKnownWhenTheMapIsAnnouncedAndWithoutAMapThereIsNoCar) {
    UseMap(kRoad);
    StartLevel();
    std::vector<float> borders;
    // The border is read inside the callback, so it has to be set before the signal is fired.
    Get<kivo::SignalBus>().Subscribe<MapSpawnedSignal>(
        {this, [&] { borders.push_back(Get<MapController>().GetBottomBorder()); }});
    Replay();
    ASSERT_TRUE(Reaches<CarRunningState>());

    // With the map gone, the signal is fired by hand to show that no car is made and an error is
    // logged instead.
    Get<MapController>().DestroyMap();
    Get<kivo::SignalBus>().Fire(MapSpawnedSignal{});
    RunFor(1);
    // With a map the border lies 5 below the bottom of the road, -7 - 5 = -12, and without one it
    // falls back to -300.
    EXPECT_THAT(borders, ElementsAre(testing::FloatNear(-12, 0.01f), -300));
    EXPECT_FALSE(Get<CarController>().CurrentCar);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("no map")));
    Replay();
    EXPECT_TRUE(Reaches<CarWinningState>());
}

TEST_F(Level, ABackdropThatStaysGlidesAndABareBackgroundRemovesIt) {
    AddAsset("Hills.json", "{}");
    StartLevel();
    auto& scenery = Get<BackgroundController>();
    const engine::Transform& camera = Spawn(R"({"position": [10, 0, 0]})").GetTransform();
    Background hills{.backgroundObjectTemplate = engine::Asset<engine::ObjectTemplate>("Hills"),
                     .backgroundMaterial = engine::Material{}};
    scenery.SetBackground(camera, hills);
    ASSERT_EQ(scenery.GetTransform().Children().size(), 1u);
    const engine::Transform& backdrop = *scenery.GetTransform().Children().front();

    // The template stays the same, so the backdrop is kept and moved. It is still at 10 right
    // after the call and reaches 10 + 4 = 14 when the glide is over.
    hills.backgroundPosition.x = 4;
    scenery.SetBackground(camera, hills);
    EXPECT_EQ(backdrop.Position().x, 10);
    RunFor(1.1);
    EXPECT_EQ(backdrop.Position().x, 14);

    // This background has neither template nor material: the backdrop goes, the missing material
    // is logged, and the fog still takes its end value.
    scenery.SetBackground(camera, {.End = 77});
    EXPECT_FALSE(backdrop.Object().IsActiveInHierarchy());
    const auto& fog = engine::System<engine::Renderer>().environment.fog;
    EXPECT_EQ(std::pair(fog.enabled, fog.end), std::pair(false, 77.f));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Material is null"));
}

TEST_F(Level, IsLostEvenIfTheExplosionCannotBeLoaded) {
    // The JSON is cut short on purpose, so that loading the effect fails while the loss must still
    // be reported, and only once.
    AddAsset("vfx_boom.json", "{broken");
    UseMap(kSpikes + kRoad);
    StartLevel();
    RunFor(4);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_THAT(log.TakeErrors(), testing::Not(IsEmpty()));
}

TEST_F(Level, SpawnsQueueUpAndLeavingTheSceneStopsTheEngine) {
    UseMap(kRoad);
    StartLevel();
    auto& maps = Get<MapController>();
    const int spawned = maps.MapSpawnedTime;
    // The first spawn is not awaited, so the second is requested while it may still be running.
    // Both must complete, which raises the count by two, yet leave only one map and one car.
    maps.SpawnLevel(2);
    Await(maps.SpawnLevel(maps.GetMapCount() + 1));
    RunFrames();
    EXPECT_EQ(maps.MapSpawnedTime, spawned + 2);
    // A level one past the last map wraps round to the first.
    EXPECT_EQ(maps.CurrentMap->Object().name, "Map_1");
    EXPECT_NEAR(maps.GetBottomBorder(), -12, 0.01f);
    EXPECT_EQ(engine::GetWorld().FindComponents<Map>().size(), 1u);
    EXPECT_EQ(engine::GetWorld().FindComponents<Car>().size(), 1u);

    ASSERT_TRUE(Reaches<CarRunningState>());
    RunFor(0.2);
    auto& audio = Get<kivo::IAudioService>();
    EXPECT_TRUE(audio.GetLoopingSound("sfx_engine"));
    // Loading an empty scene takes the car away in mid-drive. The audio service outlives the
    // scene, so the loop would go on if nothing stopped it.
    engine::GetWorld().LoadSceneNow(*engine::ObjectTemplate::FromText("{}"));
    EXPECT_FALSE(audio.GetLoopingSound("sfx_engine"));
}

TEST_F(Level, EveryCarIsThreeLongAndHasItsPictures) {
    StartLevel();
    auto& garage = Get<CarInventoryController>();
    ASSERT_GE(garage.GetAllCarItemData().size(), 3u);
    for (const auto& item : garage.GetAllCarItemData()) {
        SCOPED_TRACE(item->Id);
        garage.OwnCar(item->Id);
        garage.UseCar(item->Id);
        // The chosen car appears only with a new spawn.
        Replay();
        EXPECT_EQ(TheCar().Object().name, item->Id);
        EXPECT_NEAR(TheCar().CalculateCarBounds().Size().x, 3, 0.06f);
        EXPECT_TRUE(engine::Assets().Contains(item->Id + "Icon"));
        EXPECT_NO_THROW(engine::Assets().Load<engine::ObjectTemplate>(item->Id + "Preview"));
    }
    // By now each car has been owned and used, so none may be left over.
    EXPECT_FALSE(garage.IsHasUnUsedCar());
}

TEST_F(Level, TheCoinRunSteersWithinItsLanesAndAnObstacleWinsIt) {
    UseMap(
        R"({"layer": 9, "position": [30, 0, 0], "BoxCollider": {"isTrigger": true, "size": [1, 9, 30]}},)" +
        kRoad);
    StartLevel();
    Get<CarStateManager>().TransitionTo<CarEarnCoinState>();
    RunFor(3.1);
    // The comparison is exact, so the 3.1 seconds must cover the whole change of camera.
    EXPECT_EQ(TheCar().VirtualCamera->followOffset, Vec3(0, 20, -20));
    // Dragging left steers towards positive z, and the long drag shows that the car is held near
    // 4.6.
    Drag({500, 480}, {40, 480}, 1.5);
    EXPECT_NEAR(Head().z, 4.6f, 0.4f);
    ASSERT_TRUE(Reaches<CarWinningState>());
    // The finish is at x 44, so a win before 31 can only come from the obstacle at 30.
    EXPECT_LT(Head().x, 31);
}

TEST_F(Level, LinesOfTheCarParkAreReadyAtOnceAndAreReused) {
    StartLevel();
    auto& lines = Get<LineManager>();
    lines.InitMultiLine(2);
    lines.AddALine(1);
    lines.Drivlo({1, 2, 3}, 1);
    EXPECT_THAT(lines.GetLastListPosition(1), ElementsAre(Vec3(1, 2, 3)));
    // Two lines were set up, so 0 and 1 are valid and 2 is the first index out of range.
    EXPECT_THROW(lines.AddALine(2), engine::OutOfRangeError);

    // Removing, adding and setting up lines again must take existing objects, so the count of the
    // world stays the same.
    const size_t objects = engine::GetWorld().ObjectCount();
    lines.RemoveLineWithIndexCar(1);
    lines.AddALine(0);
    lines.InitMultiLine(1);
    EXPECT_THAT(lines.CreateNewLine().points, IsEmpty());
    EXPECT_EQ(engine::GetWorld().ObjectCount(), objects);
}

}  // namespace
}  // namespace drivlo
