/*
 * Rebuilds the traced line from scratch in each update and puts the hand at its tip, or hides both
 * while the pointer is held.
 */
#include "game/classic/drawing/drawing_hint.h"

#include "engine/animation/curve.h"
#include "engine/core/engine.h"
#include "engine/device/input.h"

namespace drivlo {

void DrawingHint::Update() {
    constexpr int kTracePoints = 32;
    const bool isPlayerDrawing = engine::System<engine::Input>().IsPointerHeld();
    // With the default times a cycle lasts 1.3 + 0.6 = 1.9 seconds. Holding the pointer resets it,
    // so the trace starts over after the release.
    elapsed_ = isPlayerDrawing ? 0 : std::fmod(elapsed_ + engine::Time().Delta(), traceSeconds + restSeconds);
    hand->Object().SetActive(!isPlayerDrawing);
    trace->points.clear();
    if (isPlayerDrawing) return;

    std::vector<engine::SplinePoint> points;
    for (const engine::Vec2& point : path) points.push_back({{point, 0}});
    const engine::Curve curve(std::move(points));
    // Smoothstep stays at 1 past traceSeconds, which keeps the whole line in view during the rest.
    const double traced = glm::smoothstep(0.f, traceSeconds, elapsed_);
    for (int i = 0; i <= kTracePoints; ++i)
        trace->points.push_back(curve.PositionAt(traced * i / kTracePoints));
    hand->SetLocalPosition(trace->points.back());
}

}  // namespace drivlo
