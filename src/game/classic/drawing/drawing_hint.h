#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace drivlo {

/// Shows how to draw: a hand that traces a line over and over, and keeps out of the way of a real finger.
class DrawingHint final : public engine::Component {
public:
    /// In the local space of both the hand's parent and the line.
    std::vector<engine::Vec2> path;
    float traceSeconds = 1.3f;
    float restSeconds = 0.6f;
    engine::Handle<engine::Transform> hand;
    engine::Handle<engine::LineRenderer> trace;

private:
    void OnEnable() override { elapsed_ = 0; }
    void Update() override;

    float elapsed_ = 0;

    DESCRIBE(DrawingHint, (engine::Component), path, traceSeconds, restSeconds, hand, trace)
};

}  // namespace drivlo
