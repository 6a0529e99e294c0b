#include "template/highlight/highlight_element.h"

namespace veyra {

void HighlightElement::Setup() {
    if (!lift_) lift_ = Object().AddComponent<engine::SortingOverride>();
    lift_->SetEnabled(true);
}

void HighlightElement::Despawn() {
    OnPositionChange.Clear();
    if (lift_) lift_->SetEnabled(false);
}

}  // namespace veyra
