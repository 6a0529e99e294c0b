/*
 * Adds a hit coin's value to the shared EarnedCoin, plays its effects and hides it, until a
 * ResetCoinSignal arms and shows it again.
 */
#include "game/car_park/elements/car_park_coin.h"

#include "framework/signals/signal_bus.h"
#include "game/app/game_records.h"
#include "game/app/game_signals.h"
#include "game/app/zelb.h"
#include "template/device/vibration_service.h"
#include "template/sound/sound_services.h"

namespace drivlo {

void CarParkCoin::OnCreate() {
    signalBus_->Subscribe<ResetCoinSignal>({this, &CarParkCoin::OnSignal});
}

void CarParkCoin::TakeEffect() {
    Zelb::Debug("Coin car park hit");
    vibrationService_->PlayPresetType(veyra::VibrationPresetType::SoftImpact);
    cacheLocalData_->EarnedCoin += coinValue;
    vfxOnHit->Play();
    soundServices_->PlaySound(KeySoundHit);
    // Hidden, not destroyed, so the subscription made in OnCreate can still bring it back.
    Object().SetActive(false);
}

void CarParkCoin::OnSignal() {
    Rearm();
    Object().SetActive(true);
}

}  // namespace drivlo
