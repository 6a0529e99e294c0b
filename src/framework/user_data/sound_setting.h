/*
 * Holds the player's sound settings as a stored record of reactive values, at full level and with
 * nothing muted by default.
 */
#pragma once

#include "engine/core/reactive.h"
#include "framework/user_data/local_data.h"

namespace kivo {

struct SoundSetting final : ILocalData {
    engine::Reactive<bool> MasterVolume = true;
    engine::Reactive<bool> MuteMusic = false;
    engine::Reactive<bool> MuteSound = false;
    engine::Reactive<float> MusicValue = 1.0f;
    engine::Reactive<float> SoundValue = 1.0f;

    // Only the members listed here are stored, so a new setting must be added to the list as well.
    DESCRIBE(SoundSetting, (ILocalData), MasterVolume, MuteMusic, MuteSound, MusicValue, SoundValue)
};

}  // namespace kivo
