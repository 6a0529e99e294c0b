/*
 * Builds triangle lists in memory and sends them to the graphics card when drawn. MeshData is
 * edited freely; Mesh::Set checks it, takes it over and marks it as not uploaded, and the next
 * Draw uploads it. The data stays in memory, so it can be sent again when the graphics context was
 * replaced.
 */
#include "engine/render/mesh.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/render/gpu.h"

namespace engine {

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

// The corners go round the edge in order; the quad is split from a to c.
void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

// `other` must not be this same object, whose vertices grow while the loop reads them.
void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    const std::uint32_t first = NextIndex();
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so the last two corners trade places: 0, 1, 2 becomes 0, 2,
    // 1.
    const bool mirrors = glm::determinant(normalMatrix) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + (mirrors ? 2 : 1)],
                    first + other.indices[i + (mirrors ? 1 : 2)]);
    }
}

void MeshData::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices.at(indices[i]);
        Vertex& b = vertices.at(indices[i + 1]);
        Vertex& c = vertices.at(indices[i + 2]);
        // Left unnormalized: its length is twice the triangle's area, which does the weighting.
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) {
        // Not Normalized(): the sum is an area, and a small triangle's lies below its threshold.
        const float length = glm::length(vertex.normal);
        // A vertex in no triangle, or whose normals cancel out, points up.
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
}

Bounds MeshData::CalculateBounds() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds.Enclose(vertex.position);
    return bounds;
}

Mesh::Mesh(MeshData data) {
    Set(std::move(data));
}

Mesh::~Mesh() = default;

void Mesh::Set(MeshData data) {
    // Checked before anything is replaced, so a failed Set() leaves the old mesh whole.
    for (const std::uint32_t index : data.indices) {
        if (index >= data.vertices.size()) {
            throw OutOfRangeError("A mesh of {} vertices has no vertex {}", data.vertices.size(), index);
        }
    }
    data_ = std::move(data);
    bounds_ = data_.CalculateBounds();
    isUploaded_ = false;
}

void Mesh::Draw() const {
    if (data_.indices.empty()) return;
    // The floats in Vertex's position, normal, uv and color; the two must change together.
    if (!buffer_) buffer_ = std::make_unique<GpuBuffer>(std::vector{3, 3, 2, 4});
    // IsLoaded() turns false when the context goes, even though the data has not changed.
    if (!std::exchange(isUploaded_, true) || !buffer_->IsLoaded()) {
        buffer_->Upload(std::as_bytes(std::span(data_.vertices)), data_.indices);
    }
    buffer_->Draw(0, data_.indices.size());
}

}  // namespace engine
