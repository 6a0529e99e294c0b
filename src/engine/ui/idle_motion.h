#pragma once

#include "engine/ui/widget.h"

// Endless motion that needs no code and runs on unscaled time.

namespace engine {

/// Turns its object: a spinner, a sunburst, a car on show.
class Spin final : public Component {
public:
    /// About the local axes; negative z is clockwise.
    Vec3 degreesPerSecond{0, 0, -90};

private:
    void Update() override;

    DESCRIBE(Spin, (Component), degreesPerSecond)
};

/// Makes its object breathe, to draw the eye. Only the look changes; the transform is left alone.
class Pulse final : public Widget {
public:
    /// How much it grows at the most.
    float amount = 0.06f;
    float seconds = 1.1f;

    void Influence(WidgetContext& context) const override;

private:
    DESCRIBE(Pulse, (Widget), amount, seconds)
};

}  // namespace engine
