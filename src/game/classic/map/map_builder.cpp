/*
 * Builds one extruded mesh from the enabled outlines and gives it to both the renderer and the
 * collider. For each outline it triangulates a flat cap, then adds a wall strip around the edge
 * and two copies of the cap to a shared buffer. Normals come last, and the mesh is set only when
 * no outline has failed.
 */
#include "game/classic/map/map_builder.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/polygon.h"
#include "game/classic/map/map_controller.h"

namespace drivlo {
namespace {

using engine::MeshData;
using engine::Vec2;
using engine::Vec3;

constexpr float kTextureScale = 0.3f;

// Each point gives two neighbouring vertices, counted from start: the even one at +halfDepth and
// the odd one at -halfDepth. The loop below therefore steps by two.
void AddWall(MeshData& solid, const std::vector<Vec2>& clockwise, float halfDepth) {
    const std::uint32_t start = solid.NextIndex();
    for (const Vec2& point : clockwise) {
        solid.vertices.push_back({.position = Vec3(point, halfDepth), .uv = point * kTextureScale});
        solid.vertices.push_back({.position = Vec3(point, -halfDepth), .uv = point * kTextureScale});
    }
    const std::uint32_t count = solid.NextIndex() - start;
    for (std::uint32_t here = 0; here < count; here += 2) {
        // Closes the ring: with 4 points and 8 vertices, the last pair at 6 joins back to 0.
        const std::uint32_t next = (here + 2) % count;
        solid.AddTriangle(start + here + 1, start + here, start + next);
        solid.AddTriangle(start + next + 1, start + here + 1, start + next);
    }
}

void AddCaps(MeshData& solid, const MeshData& cap, float halfDepth) {
    const engine::Mat4 nearSide = glm::translate(engine::Mat4(1), Vec3(0, 0, -halfDepth));
    solid.Append(cap, nearSide);
    // The shift applies first, then the mirror, which takes -halfDepth to +halfDepth.
    solid.Append(cap, glm::scale(engine::Mat4(1), Vec3(1, 1, -1)) * nearSide);
}

}  // namespace

void MapBuilder::GenerateMesh() {
    // Clearing first means that the early return below leaves no old mesh behind.
    SetGeneratedMesh(nullptr);
    MeshData solid;
    for (const Shape& shape : Shapes) {
        if (!shape.Enable) continue;
        const std::optional<MeshData> cap = MapController::CreateMeshFromPoint(shape.Points);
        if (!cap) return engine::LogError("The polygon collider's mesh creation returned nothing");
        // Walls that faced inwards would let the car through.
        std::vector<Vec2> clockwise = shape.Points;
        // Reverses the copy, so the stored outline keeps its order.
        if (engine::SignedArea(clockwise) > 0) std::ranges::reverse(clockwise);
        AddWall(solid, clockwise, Extrude / 2);
        AddCaps(solid, *cap, Extrude / 2);
    }
    solid.RecalculateNormals();
    SetGeneratedMesh(std::make_shared<engine::Mesh>(std::move(solid)));
}

std::shared_ptr<const engine::Mesh> MapBuilder::GeneratedMesh() const {
    return RequireComponent<engine::MeshRenderer>().GetMesh();
}

void MapBuilder::SetGeneratedMesh(const std::shared_ptr<const engine::Mesh>& mesh) {
    RequireComponent<engine::MeshRenderer>().SetMesh(mesh);
    RequireComponent<engine::MeshCollider>().SetMesh(mesh);
}

}  // namespace drivlo
