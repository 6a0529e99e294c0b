/*
 * Keeps the cars of one map and judges the level by their states. A spawned map supplies the start
 * poses, from which the cars are created; a finished drawing stores a path in its car, and
 * MovingCar then sends the cars off. Each ended run comes back through OnFinishMove and each crash
 * through CarBroken. isPlaying_ is the shared latch: creating cars sets it, and a win, a restart
 * or the removal of the cars clears it, so a level ends once.
 */
#include "game/car_park/car_park_controller.h"

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/scene/object_template.h"
#include "framework/audio/audio_service.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_constants.h"
#include "game/app/game_records.h"
#include "game/app/game_signals.h"
#include "game/app/zelb.h"
#include "game/car_park/car/car_park.h"
#include "game/car_park/elements/finish_point.h"
#include "game/car_park/map/challenge_map.h"
#include "game/car_park/map/map_car_park_controller.h"
#include "game/car_park/progress/car_park_level_data_controller.h"
#include "game/car_park/screens/game_win_screen.h"
#include "game/classic/effects/vfx_controller.h"
#include "template/device/vibration_service.h"

namespace drivlo {
namespace {

constexpr std::string_view kCarKey = "DodiraRodOrov";
constexpr const char* kEngineSound = "sfx_engine";
// Both the length of the slide and the wait in ResetPositionCar, so the two end together.
constexpr float kReturnSeconds = 0.2f;
constexpr float kPulseSeconds = 2;
constexpr double kWinScreenDelay = 1;

}  // namespace

CarParkController::CarParkController(kivo::IDependencyContainer& container, kivo::SignalBus& signalBus,
                                     kivo::IScreenManager& screenManager, kivo::IAudioService& audioService,
                                     VeyraCarParkLevelDataController& levels, VfxController& vfxController,
                                     CacheLocalData& cacheLocalData,
                                     veyra::VeyraVibrationService& vibrationService)
    : container_(container),
      signalBus_(signalBus),
      screenManager_(screenManager),
      audioService_(audioService),
      levels_(levels),
      vfxController_(vfxController),
      cacheLocalData_(cacheLocalData),
      vibrationService_(vibrationService) {}

// The test for cars is needed because all_of is true for an empty list, which would otherwise
// count as won and lost at once.
template <class State>
bool CarParkController::AreAllIn() const {
    return !listCurrentCar_.empty() &&
           std::ranges::all_of(listCurrentCar_, [](const auto& car) { return car->template IsIn<State>(); });
}

void CarParkController::Initialize() {
    using Self = CarParkController;
    subscriptions_.Subscribe<MapCarParkSpawnedSignal>(signalBus_, {this, &Self::OnMapSpawned});
    subscriptions_.Subscribe<FinishDrawMultiLineSignal>(signalBus_, {this, &Self::OnFinishDrawLine});
    subscriptions_.Subscribe<ResetLevelCarParkSignal>(signalBus_, {this, &Self::ResetCarPark});
}

void CarParkController::Dispose() {
    subscriptions_.Clear();
    audioService_.StopAllSound();
}

void CarParkController::RemoveCars() {
    isPlaying_ = false;
    // Asked while the list is still full, as an empty list counts as having no moving car and the
    // engine would keep sounding.
    if (!ReadyMove()) audioService_.StopAllSound();
    // The member is already empty while the old cars are retired, so whatever looks at the list
    // meanwhile finds none of them.
    for (const auto& car : std::exchange(listCurrentCar_, {})) Retire(*car);
}

bool CarParkController::ReadyMove() const {
    return std::ranges::none_of(listCurrentCar_,
                                [](const auto& car) { return car->template IsIn<CarParkMovingState>(); });
}

// One and the same spot must both hold the car and accept it; standing on another car's spot is
// not enough.
bool CarParkController::IsOnOwnSpot(const CarPark& car) const {
    return std::ranges::any_of(ChallengeMap->listPointEnd,
                               [&](const auto& spot) { return spot->Holds(car) && spot->CanFinish(car); });
}

void CarParkController::MovingCar() {
    for (const auto& car : listCurrentCar_) car->MovingCar();
    // Asked after the cars have been told to go, so the engine loop starts only if at least one of
    // them is really moving.
    if (!ReadyMove()) audioService_.PlaySound(kEngineSound, true);
}

engine::Task<> CarParkController::ResetPositionCar() {
    audioService_.StopAllSound();
    ResetCoin();
    // Cars and poses share their index: CreateCurrenCar makes car i from pose i, and that order
    // must be kept.
    for (std::size_t i = 0; i < listCurrentCar_.size(); ++i) {
        listCurrentCar_[i]->ReturnTo(listPos_[i], listQuaternions_[i], kReturnSeconds);
    }
    Zelb::Debug("Reset position car");
    co_await engine::Delay(kReturnSeconds);
}

void CarParkController::ResetCoin() {
    Zelb::Debug("Reset coin");
    signalBus_.Fire<ResetCoinSignal>();
    cacheLocalData_.Reset();
}

void CarParkController::ResetCarPark() {
    for (const auto& car : listCurrentCar_) car->ResetCar();
}

// The latch is read and cleared only when all cars have parked, so further calls after the win do
// not pass the level again.
void CarParkController::CheckWinCondition() {
    if (AreAllIn<CarParkWinState>() && std::exchange(isPlaying_, false)) Win(ChallengeMap.GetLifetime());
}

// Each explosion ends with this call. With two crashed cars the first call fires the restart; the
// second finds isPlaying_ false and fires nothing, yet still returns true.
bool CarParkController::ResetIfAllCarHadStateLose() {
    if (!AreAllIn<CarParkLoseState>()) return false;
    if (std::exchange(isPlaying_, false)) signalBus_.Fire<ResetLevelCarParkSignal>();
    return true;
}

void CarParkController::CarBroken(CarPark& car) {
    vibrationService_.PlayPresetType(veyra::VibrationPresetType::HeavyImpact);
    car.CarCrash();
    Explode(ChallengeMap.GetLifetime(), car.GetTransform().Position());
}

// One engine loop serves all cars, so it has to last until the final one stops.
void CarParkController::StopSound() {
    if (ReadyMove()) audioService_.StopAllSound();
}

// The running pulse is killed first, so that repeated calls do not leave several sequences playing
// the same effects.
void CarParkController::PlayVfxStart(bool loop) {
    StopVfxStart();
    vfxSequenceStart_ = Pulse(ChallengeMap->ListVfxStart(), loop);
}

void CarParkController::PlayVfxEnd(bool loop) {
    StopVfxEnd();
    vfxSequenceEnd_ = Pulse(ChallengeMap->ListVfxEnd(), loop);
}

// The poses must be stored before CreateCurrenCar, which reads them. The pulses need ChallengeMap
// to be set already.
void CarParkController::OnMapSpawned(const MapCarParkSpawnedSignal& signal) {
    listPos_ = signal.ListPositionsCar;
    listQuaternions_ = signal.ListQuaternionsCar;
    cacheLocalData_.Reset();
    PlayVfxStart(true);
    PlayVfxEnd(true);
    CreateCurrenCar();
}

void CarParkController::CreateCurrenCar() {
    RemoveCars();
    for (std::size_t i = 0; i < listPos_.size(); ++i) {
        CarPark& car = CreateCar(listPos_[i], listQuaternions_[i]);
        car.OnFinishMoveAction = {this, &CarParkController::OnFinishMove};
        listCurrentCar_.emplace_back(car);
    }
    // A map without cars never counts as being played, so drawing on it is ignored.
    isPlaying_ = !listCurrentCar_.empty();
}

CarPark& CarParkController::CreateCar(engine::Vec3 position, engine::Quat rotation) {
    // Loaded on the spot, as the loader goes on to colour the cars in this same frame.
    const auto original = engine::Assets().Load<engine::ObjectTemplate>(kCarKey);
    return container_.InstantiateTemplate(original->Root(), {.position = position, .rotation = rotation})
        .RequireComponent<CarPark>();
}

// Only stores the path; the car stays put until MovingCar. An index without a car makes at()
// throw.
void CarParkController::OnFinishDrawLine(const FinishDrawMultiLineSignal& signal) {
    CarPark& car = *listCurrentCar_.at(signal.IndexCar);
    car.SetPointAsync(signal.LinePositions);
    car.canParking = signal.CanParking;
}

void CarParkController::OnFinishMove(CarPark& car) {
    CheckWinCondition();
    StopSound();
    // A car that ended its run elsewhere than on its spot, without a crash, brings back the pulse
    // at the starts.
    if (!car.IsIn<CarParkWinState>() && !car.IsIn<CarParkLoseState>()) PlayVfxStart(true);
}

engine::Task<> CarParkController::Win(engine::Lifetime) {
    // Comes before the delay, so the level is passed even if the map goes away before the win
    // screen opens.
    levels_.PassCurrentLevel();
    co_await engine::Delay(kWinScreenDelay);
    co_await screenManager_.OpenScreen<GameWinScreenPresenter>();
}

engine::Task<> CarParkController::Explode(engine::Lifetime, engine::Vec3 position) {
    co_await vfxController_.SpawnVfxAsync(NameVfx::VfxBoom, position);
    // Checked once the explosion has been awaited, so the restart does not cut off the last car's
    // effect.
    ResetIfAllCarHadStateLose();
}

engine::Tween CarParkController::Pulse(std::vector<engine::Handle<engine::ParticleSystem>> effects,
                                       bool loop) {
    const engine::Lifetime map = ChallengeMap.GetLifetime();
    const auto play = [effects = std::move(effects)] {
        for (const auto& effect : effects) effect->Play();
    };
    // The callback runs first and the pause follows: with loop the effects play at 0, 2, 4 seconds
    // and so on, without it just once.
    return engine::Sequence(map)
        .AppendCallback({map, play})
        .AppendInterval(kPulseSeconds)
        .SetLoops(loop ? engine::kForever : 1);
}

}  // namespace drivlo
