#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"

namespace veyra {

/// Marks an interface object that a highlight path can name.
class HighlightElement final : public engine::Component {
public:
    /// The sorting layer of lifted elements and of the hands. The project must have it.
    static constexpr std::string_view CanvasSortingLayerName = "UI";

    /// Raised every frame. Despawn drops its subscribers.
    engine::Event<> OnPositionChange;

    /// Lifts it above the dimmer, for the eye and the pointer. Throws if the project lacks the layer.
    void Setup();
    void Despawn();
    bool IsLifted() const { return lift_ && lift_->IsEnabled(); }

private:
    void LateUpdate() override { OnPositionChange(); }

    engine::Handle<engine::SortingOverride> lift_;

    DESCRIBE(HighlightElement, (Component))
};

}  // namespace veyra
