#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Shows the meshes, lines and particles below it as part of the interface, at its place in the drawing
/// order. They are measured in canvas units like any child, and are moved to the interface's layer.
class ModelView final : public Widget {
public:
    void Draw(UiPainter& painter) const override;

private:
    void LateUpdate() override;

    DESCRIBE(ModelView, (Widget))
};

}  // namespace engine
