/*
 * Adds up the widths of a layout row's children to find which one lies under a swinging slider,
 * and reports it from LateUpdate when it changes.
 */
#include "template/widgets/choice_slider.h"

#include <algorithm>

namespace veyra {

int VeyraChoiceSlider::ChoiceIndex() const {
    std::vector<float> ends;
    float total = 0;
    for (const engine::Transform* choice : layoutGroup->GetTransform().Children()) {
        if (choice->GetComponent<engine::IgnoreLayout>()) continue;
        total += engine::RectOf(*choice).Size().x + layoutGroup->spacing;
        ends.push_back(total);
    }
    if (total == 0) return -1;

    // The last end carries a spacing too many. Two choices of 100 with spacing 20 end at 120 and
    // 240; value 0.5 looks up 110, so index 0.
    const auto found = std::ranges::lower_bound(ends, (total - layoutGroup->spacing) * slider->Value());
    return found == ends.end() ? -1 : static_cast<int>(found - ends.begin());
}

void VeyraChoiceSlider::LateUpdate() {
    if (!OnChoiceChanged) return;
    const int index = ChoiceIndex();
    // -1 is not stored, so an emptied row leaves the last reported choice in place.
    if (index >= 0 && std::exchange(lastChoiceIndex_, index) != index) OnChoiceChanged(index);
}

const engine::Tween& VeyraChoiceSlider::Swing() {
    if (!swing_.IsActive()) {
        swing_ = engine::TweenValue(this, slider->Value(), 1, speed,
                                    [this](float value) { slider->SetValue(value); })
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(engine::kForever, engine::LoopKind::Yoyo);
    }
    return swing_;
}

}  // namespace veyra
