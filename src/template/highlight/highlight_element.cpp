/*
 * Lifts a marked interface object onto the highlight's sorting layer and lets it back down, by
 * switching one sorting override that is added on the first lift and kept for later ones.
 */
#include "template/highlight/highlight_element.h"

#include "engine/core/errors.h"
#include "engine/ui/interface.h"

namespace veyra {

void HighlightElement::Setup() {
    // Checked first, so a throw leaves the element untouched.
    if (!engine::System<engine::Interface>().SortingLayerIndex(CanvasSortingLayerName)) {
        throw engine::InvalidOperationError(
            "You need to create new sorting layer with name: {} in Edit -> Project Settings -> Tags and "
            "Layers",
            CanvasSortingLayerName);
    }
    if (!lift_) lift_ = Object().AddComponent<engine::SortingOverride>();
    lift_->sortingLayerName = CanvasSortingLayerName;
    lift_->SetEnabled(true);
}

void HighlightElement::Despawn() {
    OnPositionChange.Clear();
    if (lift_) lift_->SetEnabled(false);
}

}  // namespace veyra
