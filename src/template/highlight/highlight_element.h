#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"

namespace veyra {

/// Marks an interface object that a highlight path can name.
class HighlightElement final : public engine::Component {
public:
    /// Raised every frame. Despawn drops its subscribers.
    engine::Event<> OnPositionChange;

    /// Lifts it above the dimmer, for the eye and the pointer.
    void Setup();
    void Despawn();
    bool IsLifted() const { return lift_ && lift_->IsEnabled(); }

private:
    void LateUpdate() override { OnPositionChange(); }

    engine::Handle<engine::SortingOverride> lift_;

    DESCRIBE(HighlightElement, (Component))
};

}  // namespace veyra
