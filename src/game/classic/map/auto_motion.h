#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace drivlo {

/// Spins its object in its own space.
class AutoRotate final : public engine::Component {
public:
    engine::Vec3 direction{0, 0, 1};
    /// Degrees a second.
    float speed = 50;

private:
    void Update() override;

    DESCRIBE(AutoRotate, (engine::Component), direction, speed)
};

/// Moves its object there and back for ever, along a smooth path through some points.
class AutoMove final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Transform>> pointTransforms;
    /// Seconds for each way.
    float duration = 1;

private:
    void OnStart() override;

    DESCRIBE(AutoMove, (engine::Component), pointTransforms, duration)
};

/// Moves and turns its own object so that `Object`, usually a child, sits at an offset from `Target`.
class AutoFollow final : public engine::Component {
public:
    engine::Handle<engine::Transform> Target;
    engine::Handle<engine::Transform> Object;
    /// In the target's rotated space.
    engine::Vec3 OffsetPosition;
    engine::Vec3 OffsetRotation;

private:
    void Update() override;

    DESCRIBE(AutoFollow, (engine::Component), Target, Object, OffsetPosition, OffsetRotation)
};

}  // namespace drivlo
