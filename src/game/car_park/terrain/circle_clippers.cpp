/*
 * Shifts world points into the terrain's plane and carves them as circles or capsules. A stroke
 * opens with a circle, then each capsule runs from the last carved point to the new one, so
 * distant points leave no gap. previousTouchPoint_ and doClip_ carry the stroke between calls, so
 * FinishClip must come before a stroke that starts elsewhere.
 */
#include "game/car_park/terrain/circle_clippers.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "game/car_park/terrain/pointer_pick.h"

namespace drivlo {

void RuntimeCircleClipper::Clipper(engine::Vec3 point) {
    if (IsNoPoint(point)) return;
    // The exchange raises the flag and yields its old value, so a stroke's first point goes to
    // Clip.
    if (std::exchange(doClip_, true)) {
        CarveTo(ToTerrain(point));
    } else {
        Clip(point);
    }
}

void RuntimeCircleClipper::Clip(engine::Vec3 point) {
    if (IsNoPoint(point)) return;
    previousTouchPoint_ = ToTerrain(point);
    CarveCircle(previousTouchPoint_);
}

void RuntimeCircleClipper::Cut() {
    CutSegment(*aLd, *bLd);
    CutSegment(*bLd, *cLd);
    CutSegment(*aRd, *bRd);
    CutSegment(*bRd, *cRd);
}

engine::Vec3 RuntimeCircleClipper::GetMouseWorldPosition() const {
    constexpr float kLift = 0.6f;
    return PickMapPoint(*mainCamera_, engine::System<engine::Input>().PointerPosition(), kLift);
}

void RuntimeCircleClipper::UpdateTouch() {
    if (TouchUtility::TouchCount() == 0 || TouchUtility::GetTouch(0).phase != engine::TouchPhase::Moved)
        return;
    const engine::Vec3 point = GetMouseWorldPosition();
    if (!IsNoPoint(point)) CarveTo(ToTerrain(point));
}

void RuntimeCircleClipper::CarveTo(engine::Vec2 point) {
    // A skipped point leaves previousTouchPoint_ as it was, so small moves add up. Equal ends
    // would give the capsule no direction.
    if (glm::distance(point, previousTouchPoint_) <= touchMoveDistance) return;
    terrain->ExecuteClip(ClipCapsule(previousTouchPoint_, point, diameter / 2, segmentCount));
    previousTouchPoint_ = point;
}

void RuntimeCircleClipper::CutSegment(const engine::Transform& from, const engine::Transform& to) {
    constexpr int kSamples = 10;
    for (int i = 0; i < kSamples; ++i) {
        // Dividing by 9 makes the 10 samples reach both ends: i = 0 gives 0, i = 9 gives 1.
        const engine::Vec3 point =
            glm::mix(from.Position(), to.Position(), static_cast<float>(i) / (kSamples - 1));
        engine::LogInfo(fmt::format("Point {}: ({:.2f}, {:.2f})", i + 1, point.x, point.y));
        Clipper(point);
    }
    FinishClip();
}

}  // namespace drivlo
