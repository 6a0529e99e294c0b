/*
 * Plays a haptic preset after checking the player's setting and the preset's range.
 */
#include "template/device/vibration_service.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "template/settings/setting_data_controller.h"

namespace veyra {

void VeyraVibrationService::PlayPresetType(VibrationPresetType vibrationPresetType) {
    if (!settings_.IsVibrationOn() || vibrationPresetType == VibrationPresetType::None) return;
    // Comes after the setting's check, so a bad number throws only while vibration is on; when it
    // is off, the call simply returns.
    if (vibrationPresetType < VibrationPresetType::None ||
        vibrationPresetType > VibrationPresetType::SoftImpact) {
        throw engine::OutOfRangeError("vibrationPresetType {} is out of range",
                                      static_cast<int>(vibrationPresetType));
    }
    engine::System<engine::Haptics>().Play(vibrationPresetType);
}

}  // namespace veyra
