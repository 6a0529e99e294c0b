#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GpuBuffer;

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 0, -1};
    /// (0, 0) is the bottom left of a picture.
    Vec2 uv;
    Color color;
};

/// Plain triangles. A front face winds clockwise: its normal is cross(b - a, c - a).
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// The index that the next vertex will get.
    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices.size()); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Adds `other` as `matrix` places it. A mirroring matrix keeps the faces pointing outwards.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1));
    /// Gives each vertex the area-weighted mean normal of the triangles that share its index.
    void RecalculateNormals();
    /// All zero without vertices.
    Bounds CalculateBounds() const;
};

/// Triangles that can be drawn. They go to the graphics card when first drawn after a change.
class Mesh {
public:
    explicit Mesh(MeshData data = {});
    ~Mesh();

    const MeshData& Data() const { return data_; }
    const Bounds& LocalBounds() const { return bounds_; }
    /// Throws OutOfRangeError for an index without a vertex.
    void Set(MeshData data);

    /// Draws with the shader in use; the members of Vertex are its attributes 0 to 3.
    void Draw() const;

private:
    MeshData data_;
    Bounds bounds_;
    mutable std::unique_ptr<GpuBuffer> buffer_;
    mutable bool isUploaded_ = false;
};

}  // namespace engine
