#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Painter;

/// A component that shows something while it runs.
class Drawable : public Component {
public:
    /// Among things that are not opaque, a higher one is drawn later; equal ones go from far to near.
    int sortingOrder = 0;
    Material material;

    /// The world box around what it shows; none when it shows nothing.
    virtual std::optional<Bounds> VisibleBounds() const = 0;
    virtual void Draw(Painter& painter) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBE(Drawable, (Component), sortingOrder, material)
};

}  // namespace engine
