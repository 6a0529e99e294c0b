#pragma once

#include "engine/core/describe.h"
#include "engine/core/event.h"

namespace engine {

/// The patterns that phones have built in. The numbers are stored, so they never change.
enum class HapticPreset {
    /// No pattern: playing it is felt nowhere.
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
DESCRIBE_ENUM(HapticPreset, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact,
              HeavyImpact, RigidImpact, SoftImpact)

/// The device's vibration. Reach it with `System<Haptics>()`. A device with a motor subscribes to `played`;
/// a desktop has none, so there nothing is felt.
struct Haptics {
    void Play(HapticPreset preset) const {
        if (preset != HapticPreset::None) played(preset);
    }

    Event<HapticPreset> played;
};

}  // namespace engine
