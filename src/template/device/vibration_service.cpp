#include "template/device/vibration_service.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/device/haptics.h"
#include "template/settings/setting_data_controller.h"

namespace veyra {

void VeyraVibrationService::PlayPresetType(VibrationPresetType vibrationPresetType) {
    if (!settings_.IsVibrationOn() || vibrationPresetType == VibrationPresetType::None) return;
    const int preset = static_cast<int>(vibrationPresetType);
    if (vibrationPresetType < VibrationPresetType::None ||
        vibrationPresetType > VibrationPresetType::SoftImpact) {
        throw engine::OutOfRangeError("vibrationPresetType {} is out of range", preset);
    }
    engine::System<engine::Haptics>().Play(engine::HapticPreset{preset});
}

}  // namespace veyra
