/*
 * Turns what is left of a block into one mesh, with flat faces at z = 0 and walls reaching back to
 * the look's depth. Simplification comes first, because it yields both the polygons for the faces
 * and the edge chains for the walls and colliders. Awakee must run before the first update, since
 * it creates the mesh that is filled here.
 */
#include "game/car_park/terrain/destructible_block.h"

#include "engine/render/polygon.h"

namespace drivlo {
namespace {

void AddFace(engine::MeshData& mesh, const IntPolygon& polygon, const SlabLook& look) {
    const std::uint32_t first = mesh.NextIndex();
    std::vector<engine::Vec2> outline;
    for (const IntPoint point : polygon) {
        outline.push_back(VectorEx::ToVector2f(point));
        // The picture is mapped by terrain position, not block position, so it runs on across
        // blocks: in a terrain of 10 by 10, the point (2.5, 5) gets (0.25, 0.5).
        mesh.vertices.push_back({.position = {outline.back(), 0}, .uv = outline.back() / look.size});
    }
    // The triangulation counts from the start of this outline, so its indices are moved past the
    // vertices already in the mesh.
    for (const std::uint32_t index : engine::Triangulate(outline)) mesh.indices.push_back(first + index);
}

void AddWalls(engine::MeshData& mesh, const EdgeChain& chain, const SlabLook& look) {
    for (std::size_t k = 1; k < chain.size(); ++k) {
        // Each segment gets four vertices of its own, as neighbouring segments need different
        // normals at the point they share.
        const std::uint32_t v = mesh.NextIndex();
        // Points to the right of the chain's direction: a step along +X gives (0, -1).
        const engine::Vec3 normal(-VectorEx::Cross(engine::Normalized(chain[k] - chain[k - 1]), 1.0f), 0);
        for (const engine::Vec2& point : {chain[k - 1], chain[k]}) {
            for (const float z : {0.0f, look.depth}) {
                mesh.vertices.push_back({.position = {point, z}, .normal = normal, .color = look.wallColor});
            }
        }
        // The order is near start, near end, far start, so that the triangle's winding agrees with
        // the normal above.
        mesh.AddTriangle(v, v + 2, v + 1);
        mesh.AddTriangle(v + 2, v + 3, v + 1);
    }
}

}  // namespace

void DestructibleBlock::Awakee() {
    mesh_ = std::make_shared<engine::Mesh>();
    meshRenderer_ = Object().AddComponent<engine::MeshRenderer>();
    meshRenderer_->SetMesh(mesh_);
}

void DestructibleBlock::UpdateGeometryWithMoreVertices(const std::vector<IntPolygon>& polygons,
                                                       const BlockSimplification& simplification,
                                                       const SlabLook& look) {
    // The argument must not be this block's own Polygons(), which would be emptied here before
    // being read.
    polygons_.clear();
    std::vector<EdgeChain> edgeChains;
    for (const IntPolygon& polygon : polygons) {
        IntPolygon simplified = simplification.Execute(polygon, edgeChains);
        if (!simplified.empty()) polygons_.push_back(std::move(simplified));
    }

    engine::MeshData mesh;
    for (const IntPolygon& polygon : polygons_) AddFace(mesh, polygon, look);
    for (const EdgeChain& chain : edgeChains) AddWalls(mesh, chain, look);
    mesh_->Set(std::move(mesh));
    UpdateColliders(std::move(edgeChains));
}

}  // namespace drivlo
