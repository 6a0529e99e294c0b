/*
 * Passes a mesh to the painter with its material and its object's matrix. Draw needs a mesh, so
 * VisibleBounds must have returned a box first.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/painter.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    return (GetMesh() ? GetMesh()->LocalBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

std::optional<Bounds> MeshRenderer::VisibleBounds() const {
    if (!GetMesh() || GetMesh()->Data().indices.empty()) return std::nullopt;
    return WorldBounds();
}

void MeshRenderer::Draw(Painter& painter) const {
    painter.Draw(*GetMesh(), material, GetTransform().LocalToWorld());
}

}  // namespace engine
