#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine {

/// A ribbon through points that always faces the viewer, with round ends and corners.
class LineRenderer final : public Drawable {
public:
    LineRenderer();

    std::vector<Vec3> points;
    /// Otherwise the points and the width are in the object's own space.
    bool useWorldSpace = true;
    float width = 0.2f;
    Color startColor;
    Color endColor;

    std::optional<Bounds> VisibleBounds() const override;
    void Draw(Painter& painter) const override;

private:
    Vec3 ToWorld(Vec3 point) const;
    float WorldRadius() const;

    mutable Mesh mesh_;

    DESCRIBE(LineRenderer, (Drawable), points, useWorldSpace, width, startColor, endColor)
};

}  // namespace engine
