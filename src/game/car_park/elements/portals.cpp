/*
 * Sends a car that touches one portal of a pair to the other and starts its next path segment
 * there. Each portal remembers the last car to arrive, and finishing a drawing clears both
 * memories.
 */
#include "game/car_park/elements/portals.h"

#include "framework/signals/signal_bus.h"
#include "game/app/game_constants.h"
#include "game/app/game_signals.h"
#include "game/car_park/car/car_park.h"
#include "game/car_park/terrain/circle_clippers.h"
#include "game/classic/effects/vfx_controller.h"

namespace drivlo {

void Teleport::OnElementHit(CarPark& car) {
    if (carHadTeleport.Get() != &car) TeleportCar(*this, car);
}

void TeleportController::OnStart() {
    teleport1->TeleportCar = teleport2->TeleportCar = {this, &TeleportController::TeleportToNextPortal};
    signalBus_->Subscribe<FinishDrawMultiLineSignal>({this, &TeleportController::RemoveCarHadTeleport});
}

void TeleportController::TeleportToNextPortal(Teleport& teleportStart, CarPark& car) {
    Teleport& exit = &teleportStart == teleport1.Get() ? *teleport2 : *teleport1;
    // Set before the move, because the car lands at the exit and touching it would otherwise send
    // it back. The mark holds until another car arrives there or RemoveCarHadTeleport runs.
    exit.carHadTeleport = car;
    // Moved first: the next segment starts at once, from wherever the car is.
    car.GetTransform().SetPosition(exit.posTeleport->Position());
    car.ChangeWayCarMoveToAsync(true);
    // Not awaited, so both effects play now and the carving follows a second later.
    CarveUnder(car);
    vfxController_->SpawnVfx(NameVfx::VfxTeleport, teleportStart.posTeleport->Position());
    vfxController_->SpawnVfx(NameVfx::VfxTeleport, exit.posTeleport->Position());
}

void TeleportController::RemoveCarHadTeleport() {
    teleport1->carHadTeleport = teleport2->carHadTeleport = nullptr;
}

engine::Task<> TeleportController::CarveUnder(engine::Handle<CarPark> car) {
    constexpr double kDelay = 1;
    co_await engine::Delay(kDelay);
    // The car may be gone after the delay. If not, the opening is made where it is by then, which
    // need not be the exit.
    if (car) runtimeCircleClipper->ClipAside(car->GetTransform().Position());
}

void tunnel::Input::OnElementHit(CarPark& car) {
    ActionTeleport(car.GetTransform());
}

}  // namespace drivlo
