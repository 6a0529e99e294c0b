/*
 * Recognises the pointer gestures that open the cheat panel. MakeCheatDetector picks one detector
 * from the settings, and its owner polls Check. The two tap detectors differ in which presses they
 * accept but leave the counting and timing to TapSeries, while the circle detector gathers the
 * points of a held stroke and measures how far they turn about their own centre.
 */
#include "template/creative/cheat_detectors.h"

#include <algorithm>
#include <numeric>

#include "engine/core/engine.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"

namespace veyra {
namespace {

using engine::System;
using engine::Vec2;

constexpr double kTapThreshold = 0.5;
constexpr int kCirclesNeeded = 3;
constexpr std::size_t kFewestCirclePoints = 4;
/// In turns.
constexpr float kCircleCompletionThreshold = 0.8f;

// The angle is unsigned, from 0 to 180, so the direction of turning is lost. A vector of nearly no
// length gives 0 instead of a division by zero, and the clamp keeps rounding from pushing acos out
// of its domain.
float DegreesBetween(Vec2 a, Vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

// Adds up the angles between neighbouring points as seen from their average. The four corners of a
// square make three steps of 90 degrees, 270 / 360 = 0.75, which is too little; returning to the
// first corner makes it 1, which passes.
bool IsCircle(const std::vector<Vec2>& points) {
    if (points.size() < kFewestCirclePoints) return false;
    const Vec2 center =
        std::accumulate(points.begin(), points.end(), Vec2(0)) / static_cast<float>(points.size());
    float sweep = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        sweep += DegreesBetween(points[i] - center, points[i - 1] - center);
    return sweep / 360 > kCircleCompletionThreshold;
}

}  // namespace

std::unique_ptr<ICheatDetector> MakeCheatDetector(const GameFeaturesSetting& features) {
    switch (features.cheatActiveBy) {
        case OrvantaCheatActiveType::TripleTap:
            return std::make_unique<TripleTapCheatDetector>(kTapThreshold);
        case OrvantaCheatActiveType::TapOnCorner:
            return std::make_unique<TapOnCornerCheatDetector>(features.tapCheatPosition, features.tapZoneSize,
                                                              features.tapCount, kTapThreshold);
        // Shares the return below with values outside the enum, so the factory never returns null.
        case OrvantaCheatActiveType::DrawTripleCircle: break;
    }
    return std::make_unique<CircleDrawCheatDetector>();
}

bool TapSeries::Tap() {
    const double now = engine::Time().Seconds(engine::TimeBase::Unscaled);
    // The time is stored even when the series breaks, so each gap is measured from the previous
    // tap, not the first. With a threshold of 0.5, taps at 10.0, 10.4 and 10.8 make three. A tap
    // that comes too late is then counted as the first of a new series.
    if (now - std::exchange(lastTapTime_, now) >= tapThreshold_) Break();
    if (++currentTapCount_ != tapCount_) return false;
    Break();
    return true;
}

bool TripleTapCheatDetector::Check() {
    return System<engine::Input>().WasPointerPressed() && taps_.Tap();
}

bool TapOnCornerCheatDetector::Check() {
    const auto& input = System<engine::Input>();
    if (!input.WasPointerPressed()) return false;
    if (IsInZone(input.PointerPosition())) return taps_.Tap();
    // A press outside the zone ends the series, so the taps in the corner must follow one another
    // directly.
    taps_.Break();
    return false;
}

bool TapOnCornerCheatDetector::IsInZone(Vec2 position) const {
    using enum TapCheatPosition;
    const Vec2 screen = System<engine::Display>().Size();
    // Mirrors the position so that the chosen corner becomes the origin; BottomLeft needs no
    // change. On a 1920 by 1080 screen with TopRight, a press at (1900, 1000) becomes (20, 80),
    // which is inside a zone of 100.
    if (tapCheatPosition_ == TopRight || tapCheatPosition_ == BottomRight) position.x = screen.x - position.x;
    if (tapCheatPosition_ == TopLeft || tapCheatPosition_ == TopRight) position.y = screen.y - position.y;
    return std::max(position.x, position.y) <= static_cast<float>(tapZoneSize_);
}

bool CircleDrawCheatDetector::Check() {
    const auto& input = System<engine::Input>();
    // A new press drops the circles counted so far, which is what ties all three to one stroke.
    if (input.WasPointerPressed()) {
        isDrawing_ = true;
        circleCount_ = 0;
        points_.clear();
    }
    if (!input.IsPointerHeld()) isDrawing_ = false;
    if (!isDrawing_ || !engine::Camera::Main()) return false;

    points_.push_back(input.PointerPosition() / System<engine::Display>().Size());
    if (!IsCircle(points_)) return false;
    points_.clear();
    // After the third circle drawing is off, so a pointer that stays down cannot report the
    // gesture again before the next press.
    isDrawing_ = ++circleCount_ < kCirclesNeeded;
    return !isDrawing_;
}

}  // namespace veyra
