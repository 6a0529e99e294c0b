#pragma once

#include "engine/core/event.h"

namespace engine {

/// The patterns that phones have built in.
enum class HapticPreset {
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

/// The device's vibration. Reach it with `System<Haptics>()`. A device with a motor subscribes to `played`;
/// a desktop has none, so there nothing is felt.
struct Haptics {
    void Play(HapticPreset preset) const { played(preset); }

    Event<HapticPreset> played;
};

}  // namespace engine
