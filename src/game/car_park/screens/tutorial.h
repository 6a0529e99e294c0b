#pragma once

#include "engine/animation/tween.h"
#include "engine/container/inject.h"
#include "engine/scene/scene_object.h"

namespace kivo {
class SignalBus;
}

namespace drivlo {

class VeyraCarParkLevelDataController;

/// On the first level, a hand that goes from the car to its spot until the player has drawn that path.
class Tutorial final : public engine::Component {
public:
    engine::Handle<engine::Transform> hand;
    engine::Handle<engine::Transform> pointStart;
    engine::Handle<engine::Transform> pointEnd;

    void Moving();
    void CancelMoveHand() { tween_.Kill(); }
    void TurnOffTutorial();

private:
    void OnStart() override;

    engine::Inject<kivo::SignalBus> signalBus_;
    engine::Inject<VeyraCarParkLevelDataController> levels_;

    engine::Tween tween_;

    DESCRIBE(Tutorial, (engine::Component), hand, pointStart, pointEnd, signalBus_, levels_)
};

}  // namespace drivlo
