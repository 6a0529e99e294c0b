/*
 * Averages the unscaled frame time and writes it as milliseconds and frames per second, sized and
 * placed in screen pixels whatever the canvas scale.
 */
#include "template/widgets/fps.h"

#include "engine/device/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/text.h"
#include "framework/injection/dependency_container.h"

namespace veyra {
namespace {

constexpr float kSmoothing = 0.1f;
// In pixels.
constexpr int kMargin = 10;
constexpr int kRoomOnTheRight = 200;

}  // namespace

void Fps::OnStart() {
    position_ = kivo::GetCurrentContainer().Resolve<GameFeaturesSetting>().fpsScreenPosition;
    Object().SetActive(false);
}

void Fps::Update() {
    // Each frame closes a tenth of the gap, and the average starts at 0: with steady frames of 20
    // ms the first reading is 2 ms.
    smoothedSeconds_ += (engine::Time().UnscaledDelta() - smoothedSeconds_) * kSmoothing;
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas || smoothedSeconds_ <= 0) return;

    const auto& display = engine::System<engine::Display>();
    const int fontPixels = display.height * 2 / 100;
    auto& label = RequireComponent<engine::Text>();
    label.text = fmt::format("{:.1f} ms ({:.0f} fps)", smoothedSeconds_ * 1000, 1 / smoothedSeconds_);
    label.color = c;
    // Dividing by the canvas scale cancels it, so a display 1080 high gives text of 21 screen
    // pixels.
    label.size = static_cast<float>(fontPixels) / canvas->ScaleFactor();

    using enum FpsScreenPosition;
    const bool isLeft = position_ == TopLeft || position_ == BottomLeft;
    const bool isTop = position_ == TopLeft || position_ == TopRight;
    // Y counts upwards from the bottom, so the lower corners lift the label by its own height.
    const engine::Vec2 topLeft(isLeft ? kMargin : display.width - kRoomOnTheRight,
                               isTop ? display.height - kMargin : fontPixels + kMargin);
    GetTransform().SetPosition(engine::ScreenToInterface(topLeft));
}

}  // namespace veyra
