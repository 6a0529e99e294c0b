/*
 * Sets a bound label or slider to a value interpolated between a clip's start and end. The
 * behaviours share Progress for the position; the labels look half a frame ahead, the slider does
 * not. A frame with no bound component of the right type changes nothing.
 */
#include "framework/timeline/counter_tracks.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"

namespace kivo {
namespace {

double HalfFrame() {
    return engine::Time().Delta() / 2;
}

// std::remainder measures from the nearest whole number, and from the even one on a tie: 2.5 gives
// 2 and 3.5 gives 4.
double RoundTiesToEven(double value) {
    return value - std::remainder(value, 1.0);
}

}  // namespace

double CounterBehaviour::Progress(const engine::TimelineFrame& frame, double lead) const {
    if (curveType == TimelineCurve::Custom) return curve;
    // A clip without length counts as finished, which also avoids dividing by zero.
    return frame.duration > 0 ? (frame.time + lead) / frame.duration : 1;
}

std::string UITextCounterBehaviour::GetText(float value) const {
    return engine::FormatText(format, value);
}

void UITextCounterBehaviour::ProcessFrame(const engine::TimelineFrame& frame) {
    auto* label = frame.Bound<engine::Text>();
    if (!label) return;
    const double exact = std::lerp(startValue, endValue, Progress(frame, HalfFrame()));
    // Rounds to thousandths: 1.23456 becomes 1235 / 1000 = 1.235.
    const auto value = static_cast<float>(RoundTiesToEven(exact * 1000) / 1000);
    label->text = GetText(value);
    if (onUpdate) (*onUpdate)(value);
}

void WorldTextCounterBehaviour::ProcessFrame(const engine::TimelineFrame& frame) {
    auto* label = frame.Bound<engine::WorldText>();
    if (!label) return;
    const double value = std::lerp(startValue, endValue, Progress(frame, HalfFrame()));
    label->text = engine::FormatText(format, std::llround(RoundTiesToEven(value)));
}

void SliderBehaviour::ProcessFrame(const engine::TimelineFrame& frame) {
    auto* slider = frame.Bound<engine::Slider>();
    if (slider) slider->SetValue(static_cast<float>(std::lerp(startValue, endValue, Progress(frame, 0))));
}

}  // namespace kivo
