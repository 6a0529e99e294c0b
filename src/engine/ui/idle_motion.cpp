/*
 * Steps a rotation forward on each update, and swells a widget through its drawing context.
 */
#include "engine/ui/idle_motion.h"

#include <numbers>

namespace engine {

void Spin::Update() {
    Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() *
                               FromEuler(degreesPerSecond * Time().UnscaledDelta()));
}

void Pulse::Influence(WidgetContext& context) const {
    // Squaring keeps the wave within 0..1, so one breath lasts exactly `seconds`.
    const auto wave =
        static_cast<float>(std::sin(Time().Seconds(TimeBase::Unscaled) / seconds * std::numbers::pi));
    context.ZoomAbout(GetRect().WorldRect().Center(), 1 + amount * wave * wave);
}

}  // namespace engine
