#pragma once

#include "engine/scene/scene_object.h"

namespace drivlo {

/// Each time it is enabled its object pops up, travels from its parent's origin, and shrinks away: the word
/// of praise that keeps the car company after a landing.
class FlyBy final : public engine::Component {
public:
    /// In the parent's space.
    engine::Vec3 travel;
    float seconds = 1;

private:
    void OnEnable() override;

    DESCRIBE(FlyBy, (engine::Component), travel, seconds)
};

}  // namespace drivlo
