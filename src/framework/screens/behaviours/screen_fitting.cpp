/*
 * Adapts the interface to the screen's shape, its safe area and the way the device is held. The
 * canvas match is chosen once at creation, while the safe area is compared on every update and
 * applied when it differs from the last one. Rotation runs through a shared orientation state:
 * RotateScreen writes it, and Follow, subscribed at start, turns the listed objects.
 */
#include "framework/screens/behaviours/screen_fitting.h"

#include "engine/animation/transform_tweens.h"
#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/application/detect_rotate_orientation.h"

namespace kivo {
namespace {

constexpr float kTurnSeconds = 0.5f;

// The angle is in degrees about z; an orientation without a case, such as plain portrait, gives 0.
float UprightAngle(engine::Orientation orientation) {
    switch (orientation) {
        case engine::Orientation::PortraitUpsideDown: return 180;
        case engine::Orientation::LandscapeLeft: return -90;
        case engine::Orientation::LandscapeRight: return 90;
        default: return 0;
    }
}

}  // namespace

void ScaleScreenRatio::OnCreate() {
    const float ratio = engine::System<engine::Display>().Aspect();
    const float standard = ratio > 1 ? LandscapeStandardScreenRatio : PortraitStandardScreenRatio;
    // A 1920 by 1080 screen has 1.78, below 1.8, and gets 0; 1080 by 1920 has 0.5625, above 0.56,
    // and gets 1.
    RequireComponent<engine::Canvas>().match = ratio < standard ? 0.0f : 1.0f;
}

void SafeArea::OnCreate() {
    if (GetComponent<engine::RectTransform>()) return Update();
    engine::LogError("Cannot apply safe area - no RectTransform found on " + Object().name);
    SetEnabled(false);
    engine::Destroy(Object());
}

void SafeArea::Update() {
    const engine::Rect area = engine::System<engine::Display>().SafeArea();
    // The area is stored before Apply runs, so an unchanged area costs only this comparison.
    if (std::exchange(lastSafeArea_, area) != area) Apply(area);
}

void SafeArea::Apply(engine::Rect area) {
    const engine::Vec2 screen = engine::System<engine::Display>().Size();
    const glm::bvec2 conforms{conformX, conformY};
    // The box is in fractions of the screen, and an axis that does not conform keeps the full 0 to
    // 1. On a screen 2000 high, an area from 100 to 1900 gives 0.05 to 0.95.
    const engine::Rect box{glm::mix(engine::Vec2(0), area.min / screen, conforms),
                           glm::mix(engine::Vec2(1), area.max / screen, conforms)};
    engine::RectTransform& panel = engine::RectOf(*this);
    if (stretch) {
        panel.SetAnchors({box.min, box.max});
        return panel.SetSizeDelta({});
    }

    const auto* canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) throw engine::NotFoundError("{} is not below a Canvas", Object().name);
    engine::Vec2 size = box.Size() * canvas->referenceSize;
    const float canvasHeight = canvas->GetRect().Size().y;
    // A taller canvas sets the height instead of the reference: a box of 0.9 on a 1920 reference
    // gives 1728, but 2160 if the canvas is 2400 high.
    if (canvasHeight > size.y) size.y = box.Size().y * canvasHeight;
    panel.SetAnchors({box.Center(), box.Center()});
    panel.SetSizeDelta(size);
}

void RotateUIFollowOrientation::RotateScreen(engine::Orientation orientation) {
    detectRotateOrientation_->state.Set(orientation);
}

void RotateUIFollowOrientation::OnCreate() {
    detectRotateOrientation_ = engine::GetWorld().FindComponent<DetectRotateOrientation>();
}

void RotateUIFollowOrientation::OnStart() {
    detectRotateOrientation_->state.Subscribe({this, &RotateUIFollowOrientation::Follow});
}

void RotateUIFollowOrientation::Follow(const engine::Orientation& orientation) {
    for (const auto& object : listObjects) {
        const engine::Vec3 angles = object->GetTransform().LocalEulerAngles();
        engine::RotateLocal(object->GetTransform(), {angles.x, angles.y, UprightAngle(orientation)},
                            kTurnSeconds);
    }
}

}  // namespace kivo
