#include "game/car_park/screens/tutorial.h"

#include "engine/animation/transform_tweens.h"
#include "framework/signals/signal_bus.h"
#include "game/app/game_signals.h"
#include "game/car_park/progress/car_park_level_data_controller.h"

namespace drivlo {

void Tutorial::Moving() {
    constexpr float kUnitsPerSecond = 3;
    hand->SetPosition(pointStart->Position());
    tween_ = MoveAtSpeed(hand, pointEnd->Position(), kUnitsPerSecond).SetLoops(engine::kForever);
}

void Tutorial::TurnOffTutorial() {
    CancelMoveHand();
    Object().SetActive(false);
}

void Tutorial::OnStart() {
    // The first map comes round again, and then nothing would send the hand away.
    if (levels_->CurrentLevel() != 1) return TurnOffTutorial();
    signalBus_->Subscribe<TutorialCarParkSignal>({this, &Tutorial::TurnOffTutorial});
    Moving();
}

}  // namespace drivlo
