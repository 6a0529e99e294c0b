/*
 * Defines what each element does when the car touches it: collect, open, win or lose. BaseElement
 * calls TakeEffect, and as no element here calls Rearm, each acts just once. The coin, the key and
 * the TNT then vanish, while the door and the finish point stay in the map.
 */
#include "game/classic/elements/elements.h"

#include "engine/animation/transform_tweens.h"
#include "engine/physics/collider.h"
#include "game/app/game_constants.h"
#include "game/app/game_records.h"
#include "game/classic/map/auto_motion.h"
#include "game/classic/states/car_resting_states.h"
#include "game/classic/states/car_state_manager.h"
#include "template/inventory/inventory_data_controller.h"

namespace drivlo::classic {
namespace {

constexpr const char* kPickUpSound = "eat_coin";
constexpr const char* kExplosionSound = "explosion";
constexpr engine::Vec3 kOpenDoorAngles{0, 90, 0};
constexpr float kGoalGlideSeconds = 3;

}  // namespace

void Coin::TakeEffect() {
    cacheLocalData_->EarnedCoin += coinValue;
    vfxOnHit->Play();
    VanishWith(kPickUpSound);
}

void ChestRoomKey::TakeEffect() {
    const std::string currency = CoinKeyConstant::DefaultChestRoomKeyCurrencyID;
    // Goes to a temporary currency, which EndGameSystem turns into the real one when a level
    // outside the challenges is won.
    inventory_->AddCurrency(1, veyra::VeyraInventoryDataController::GetTempCurrencyKey(currency), currency);
    VanishWith(kPickUpSound);
}

void Door::TakeEffect() {
    RotateLocal(doorTransform, kOpenDoorAngles, openDuration);
}

void FinishPoint::SetGoalMapPos() {
    Move(goalMap->GetTransform(), goalMapPos->Position(), kGoalGlideSeconds);
}

void FinishPoint::TakeEffect() {
    stateManager_->TransitionTo<CarWinningState>();
    auto& spinner = Object().AddComponent<AutoRotate>();
    spinner.direction = engine::kUp;
    spinner.speed = rotationSpeed;
    // The finish point remains in the scene, so its trigger is switched off to take no more
    // contacts.
    RequireComponent<engine::Collider>().SetEnabled(false);
    if (fireworks) fireworks->Play();
}

void TNT::TakeEffect() {
    VanishWith(kExplosionSound);
    particleSystem->Play();
    stateManager_->TransitionTo<CarLoseState>();
}

}  // namespace drivlo::classic
