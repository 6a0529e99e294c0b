/*
 * Gives one set of switches over two stores: vibration and flash light are flags in the template's
 * own record, while sound and music are volumes in the framework's settings. For the volumes no
 * on/off flag is kept; on simply means above 0. That is why an on/off change goes through the
 * volume setters.
 */
#pragma once

#include <algorithm>

#include "framework/user_data/sound_setting.h"
#include "template/user_data/veyra_local_data.h"

namespace veyra {

class VeyraSettingDataController;

/// Sound and music are in the framework's `SoundSetting`.
struct VeyraUserSettingData final : VeyraLocalData<VeyraSettingDataController> {
    bool IsVibrationEnable = true;
    bool IsFlashLightEnable = true;

    DESCRIBE(VeyraUserSettingData, (VeyraLocalData), IsVibrationEnable, IsFlashLightEnable)
};

/// The player's switches. Switching sound or music back on gives full volume, whatever it was before.
class VeyraSettingDataController final : public IVeyraControllerData {
public:
    VeyraSettingDataController(VeyraUserSettingData& data, kivo::SoundSetting& soundSetting)
        : data_(data), soundSetting_(soundSetting) {}

    float SoundValue() const { return soundSetting_.SoundValue.Value(); }
    bool IsSoundOn() const { return SoundValue() > 0; }
    // Keeps the stored volume within 0..1: 1.4 is stored as 1, and -0.2 as 0, which then reads as
    // off.
    void SetSoundValue(float value) { soundSetting_.SoundValue.Set(std::clamp(value, 0.0f, 1.0f)); }
    // The old volume is not kept. From 0.3 the first call stores 0 and the second stores 1, not
    // 0.3.
    void SetSoundOnOff() { SetSoundValue(IsSoundOn() ? 0 : 1); }

    float MusicValue() const { return soundSetting_.MusicValue.Value(); }
    bool IsMusicOn() const { return MusicValue() > 0; }
    void SetMusicValue(float value) { soundSetting_.MusicValue.Set(std::clamp(value, 0.0f, 1.0f)); }
    void SetMusicOnOff() { SetMusicValue(IsMusicOn() ? 0 : 1); }

    bool IsVibrationOn() const { return data_.IsVibrationEnable; }
    // A plain flag, so two calls bring back the value it had.
    void SetVibrationOnOff() { data_.IsVibrationEnable = !data_.IsVibrationEnable; }

    bool IsFlashLightOn() const { return data_.IsFlashLightEnable; }
    void SetFlashLightOnOff() { data_.IsFlashLightEnable = !data_.IsFlashLightEnable; }

private:
    VeyraUserSettingData& data_;
    kivo::SoundSetting& soundSetting_;

    DESCRIBE(VeyraSettingDataController, (IVeyraControllerData))
};

}  // namespace veyra
