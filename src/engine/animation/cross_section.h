#pragma once

#include <array>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/mesh.h"

namespace engine {

/// The outline, with its normals and colours, that is laid bare by cutting a mesh across the middle of its
/// Z extent. Drawn along a curve it gives that mesh bent, at any length, without stretched corners.
class CrossSection {
public:
    CrossSection() = default;
    explicit CrossSection(const MeshData& mesh);

    /// A closed tube between two percents of `curve`, in the curve's space. Empty unless `from` < `to`.
    MeshData Sweep(const Curve& curve, double from, double to) const;

private:
    std::uint32_t IndexOf(const Vertex& vertex);
    void AddRing(MeshData& tube, const SplineSample& place) const;
    void AddCap(MeshData& tube, const SplineSample& place, bool facesForward) const;

    std::vector<Vertex> vertices_;
    /// Each runs anticlockwise round the solid, with X to the right and Y up.
    std::vector<std::array<std::uint32_t, 2>> edges_;
    Vec3 center_;
};

}  // namespace engine
