#pragma once

#include "game/car_park/elements/base_element.h"

namespace drivlo {

/// The lever that works a barrier.
class CanGat final : public car_park::BaseElement {
public:
    static constexpr float TIME_MOVE_CAN_GAT = 0.5f;

    /// The part that moves.
    engine::Handle<engine::Transform> canGat;
    engine::Callback<> ActionMoveCanGat;

    void OnElementHit(CarPark& car) override;
    void ResetObject() { canGat->SetRotation({}); }

    DESCRIBE(CanGat, (BaseElement), canGat)
};

/// A barrier, which stays open for the rest of the map once its lever has been thrown.
class BarieChan final : public engine::Component {
public:
    engine::Handle<CanGat> canGat;
    /// The pole, which lies along its own Y axis.
    engine::Handle<engine::Transform> cotDung;

private:
    void OnCreate() override { canGat->ActionMoveCanGat = {this, &BarieChan::MoveCoDungThang}; }
    void MoveCoDungThang();

    DESCRIBE(BarieChan, (engine::Component), canGat, cotDung)
};

}  // namespace drivlo
