/*
 * Widens the camera's view from its authored size whenever the display size changes, and on
 * request rebuilds an edge collider from the screen's corners.
 */
#include "template/layout/responsive_camera.h"

#include <algorithm>

#include "engine/device/display.h"
#include "engine/physics/edge_collider.h"
#include "engine/render/camera.h"

namespace veyra {
namespace {

using engine::Vec2;

constexpr float kAuthoredAspect = 9.0f / 16;

}  // namespace

void ResponsiveCamera::OnCreate() {
    baseSize_ = RequireComponent<engine::Camera>().orthographicSize;
    Fit();
}

void ResponsiveCamera::Update() {
    if (engine::System<engine::Display>().Size() != screenSize_) Fit();
}

void ResponsiveCamera::Fit() {
    const auto& display = engine::System<engine::Display>();
    screenSize_ = display.Size();
    auto& camera = RequireComponent<engine::Camera>();
    // An aspect of 0.45 gives 0.5625 / 0.45 = 1.25, so a size of 5 becomes 6.25. The corners below
    // depend on this new size.
    camera.orthographicSize = baseSize_ * std::max(1.0f, kAuthoredAspect / display.Aspect());
    if (!autoAddCameraEdgeCollider) return;

    std::vector<Vec2> loop;
    // The first corner comes again at the end to close the loop.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)}) {
        loop.emplace_back(camera.ScreenToWorldPoint({corner * screenSize_, camera.nearClip}));
    }
    RequireComponent<engine::EdgeCollider>().SetPoints(std::move(loop));
}

}  // namespace veyra
