/*
 * Animates transforms in three independent ways: the spin and the follow step are worked out on
 * each update, while the path is handed to a tween once at the start.
 */
#include "game/classic/map/auto_motion.h"

#include "engine/animation/transform_tweens.h"
#include "engine/core/engine.h"

namespace drivlo {

void AutoRotate::Update() {
    const engine::Quat turn = engine::FromEuler(direction * speed * engine::Time().Delta());
    // Normalizing keeps rounding errors from building up in the quaternion over many frames.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

void AutoMove::OnStart() {
    constexpr int kSubdivisions = 4;
    std::vector<engine::Vec3> wayPoints;
    wayPoints.reserve(pointTransforms.size());
    // The points are read once, so moving them later does not change the path.
    for (const auto& point : pointTransforms) wayPoints.push_back(point->Position());
    MoveAlong(GetTransform(), std::move(wayPoints), duration, kSubdivisions)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::kForever, engine::LoopKind::Yoyo)
        .InFixedSteps();
}

void AutoFollow::Update() {
    if (!Target || !Object) return;
    engine::Transform& own = GetTransform();
    // Applies to itself the shift that Object still needs to reach its place.
    own.SetPosition(Target->Position() + Target->Rotation() * OffsetPosition - Object->Position() +
                    own.Position());
    own.SetRotation(Target->Rotation() * engine::FromEuler(OffsetRotation) *
                    glm::inverse(Object->Rotation()) * own.Rotation());
}

}  // namespace drivlo
