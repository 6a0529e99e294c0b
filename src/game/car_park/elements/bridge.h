#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/car_park/elements/base_element.h"

namespace drivlo {

/// The button that works a bridge.
class RemoteBridge final : public car_park::BaseElement {
public:
    engine::Callback<> ActionMovingBridge;

    void OnElementHit(CarPark&) override { ActionMovingBridge(); }

    DESCRIBE(RemoteBridge, (BaseElement))
};

/// A bridge that is an obstacle until it has swung into place. It stays there for the rest of the map.
class BridgeController final : public engine::Component {
public:
    /// The deck; in place when it has no rotation of its own.
    engine::Handle<engine::Transform> cau;
    engine::Handle<RemoteBridge> remoteBridge;
    std::vector<engine::Handle<engine::Collider>> listColliders;
    /// Seconds.
    float timeMovingBridge = 1;

private:
    void OnStart() override { remoteBridge->ActionMovingBridge = {this, &BridgeController::OnMoveBridge}; }
    engine::Task<> OnMoveBridge();

    DESCRIBE(BridgeController, (engine::Component), cau, remoteBridge, listColliders, timeMovingBridge)
};

}  // namespace drivlo
