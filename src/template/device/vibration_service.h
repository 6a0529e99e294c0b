#pragma once

#include "engine/core/describe.h"

namespace veyra {

class VeyraSettingDataController;

enum class VibrationPresetType {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};
DESCRIBE_ENUM(VibrationPresetType, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact,
              HeavyImpact, RigidImpact, SoftImpact)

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
