#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace drivlo {

/// Extrudes outlines into one solid, for the MeshRenderer and the MeshCollider of its object.
class MapBuilder final : public engine::Component {
public:
    struct Shape {
        bool Enable = true;
        /// Around the outline, either way, in the object's XY plane.
        std::vector<engine::Vec2> Points;

        DESCRIBE(Shape, (), Enable, Points)
    };

    std::vector<Shape> Shapes;
    /// The thickness, centred on the XY plane.
    float Extrude = 1;

    /// Runs when the object is created. An outline that encloses nothing is logged, and leaves no mesh at
    /// all.
    void GenerateMesh();
    std::shared_ptr<const engine::Mesh> GeneratedMesh() const;
    void SetGeneratedMesh(const std::shared_ptr<const engine::Mesh>& mesh);
    engine::Vec3 ApplyTransform(engine::Vec3 point) const { return GetTransform().TransformPoint(point); }

private:
    void OnCreate() override { GenerateMesh(); }

    DESCRIBE(MapBuilder, (engine::Component), Shapes, Extrude)
};

}  // namespace drivlo
