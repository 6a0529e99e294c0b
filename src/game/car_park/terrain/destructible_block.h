#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/car_park/terrain/block_simplification.h"

namespace drivlo {

/// How the blocks of one terrain look.
struct SlabLook {
    /// Of the whole terrain; the face's picture spans it.
    engine::Vec2 size;
    /// How far the walls reach along +Z.
    float depth = 1;
    engine::Color wallColor;
};

/// One square of the terrain: what is left of it, and the mesh of that.
class DestructibleBlock final : public engine::Component {
public:
    /// Adds the renderer.
    void Awakee();
    void SetMaterial(const engine::Material& material) { meshRenderer_->material = material; }

    const std::vector<IntPolygon>& Polygons() const { return polygons_; }
    /// The walls, as chains in the plane. They stop nothing: cars keep to the paths that were carved for
    /// them.
    const std::vector<EdgeChain>& Colliders() const { return colliders_; }
    const engine::MeshData& Geometry() const { return mesh_->Data(); }

    /// Each polygon is covered on its own, so a hole that lies wholly within the block is painted over.
    void UpdateGeometryWithMoreVertices(const std::vector<IntPolygon>& polygons,
                                        const BlockSimplification& simplification, const SlabLook& look);
    void UpdateColliders(std::vector<EdgeChain> edgeChains) { colliders_ = std::move(edgeChains); }

private:
    std::vector<IntPolygon> polygons_;
    std::vector<EdgeChain> colliders_;
    std::shared_ptr<engine::Mesh> mesh_;
    engine::Handle<engine::MeshRenderer> meshRenderer_;

    DESCRIBE(DestructibleBlock, (Component))
};

}  // namespace drivlo
