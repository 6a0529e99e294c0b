#pragma once

#include "engine/container/inject.h"
#include "game/car_park/elements/base_element.h"

namespace kivo {
class SignalBus;
}

namespace drivlo {

class RuntimeCircleClipper;
class VfxController;

/// One portal of a pair.
class Teleport final : public car_park::BaseElement {
public:
    /// Where a car arrives.
    engine::Handle<engine::Transform> posTeleport;
    engine::Callback<Teleport&, CarPark&> TeleportCar;
    /// The car that arrived here last, which is not sent back.
    engine::Handle<CarPark> carHadTeleport;

    void OnElementHit(CarPark& car) override;

    DESCRIBE(Teleport, (BaseElement), posTeleport)
};

/// Moves a car that touches either portal to the other, where it takes up the next segment of its path.
class TeleportController final : public engine::Component {
public:
    engine::Handle<RuntimeCircleClipper> runtimeCircleClipper;
    engine::Handle<Teleport> teleport1;
    engine::Handle<Teleport> teleport2;

private:
    void OnStart() override;
    void TeleportToNextPortal(Teleport& teleportStart, CarPark& car);
    void RemoveCarHadTeleport();
    engine::Task<> CarveUnder(engine::Handle<CarPark> car);

    engine::Inject<kivo::SignalBus> signalBus_;
    engine::Inject<VfxController> vfxController_;

    DESCRIBE(TeleportController, (engine::Component), runtimeCircleClipper, teleport1, teleport2, signalBus_,
             vfxController_)
};

namespace tunnel {

/// The mouth of a tunnel: it hands the car to whoever is to move it. No map has one yet.
class Input final : public car_park::BaseElement {
public:
    engine::Callback<engine::Transform&> ActionTeleport;

    void OnElementHit(CarPark& car) override;

    DESCRIBE(Input, (BaseElement))
};

}  // namespace tunnel

}  // namespace drivlo
