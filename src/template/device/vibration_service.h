#pragma once

#include "engine/core/describe.h"
#include "engine/device/haptics.h"

namespace veyra {

class VeyraSettingDataController;

/// The pattern to play, by the number or name that settings store; None plays nothing.
using VibrationPresetType = engine::HapticPreset;

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual void PlayPresetType(VibrationPresetType vibrationPresetType) = 0;
};

/// Vibrates the device, unless the player has switched that off.
class VeyraVibrationService final : public IVibrationService {
public:
    explicit VeyraVibrationService(const VeyraSettingDataController& settings) : settings_(settings) {}

    /// Throws an OutOfRangeError for a number that is no preset.
    void PlayPresetType(VibrationPresetType vibrationPresetType) override;

private:
    const VeyraSettingDataController& settings_;

    DESCRIBE(VeyraVibrationService, (IVibrationService))
};

}  // namespace veyra
