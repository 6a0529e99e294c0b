/*
 * Keeps the slab as a grid of blocks and carves a shape by subtracting it from each block it may
 * touch. CreateMap fills the grid with whole squares; ExecuteClip then picks the blocks, cuts
 * their polygons with Clipper and hands the remains to Rebuild. Cuts build on one another, because
 * each starts from the simplified polygons that the last one left. Blocks are found at y *
 * resolutionX + x, so the resolution must not change between CreateMap and a cut.
 */
#include "game/car_park/terrain/destructible_terrain.h"

#include <polyclipping/clipper.hpp>

namespace drivlo {
namespace {

ClipperLib::Path ToPath(const IntPolygon& polygon) {
    ClipperLib::Path path;
    for (const auto [x, y] : polygon) path.emplace_back(x, y);
    return path;
}

std::vector<IntPolygon> Subtract(const std::vector<IntPolygon>& solid, const ClipperLib::Path& shape) {
    // A sliver that touches itself in a point could not be covered with triangles.
    ClipperLib::Clipper clipper(ClipperLib::ioStrictlySimple);
    for (const IntPolygon& polygon : solid) clipper.AddPath(ToPath(polygon), ClipperLib::ptSubject, true);
    clipper.AddPath(shape, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    // Clipper winds holes against their outlines, so non-zero filling keeps them empty when the
    // result is cut again. It also makes the clockwise shapes count as filled.
    clipper.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    std::vector<IntPolygon> remains;
    for (const ClipperLib::Path& path : solution) {
        IntPolygon& polygon = remains.emplace_back();
        for (const ClipperLib::IntPoint& point : path) polygon.push_back({point.X, point.Y});
    }
    return remains;
}

}  // namespace

engine::Task<> DestructibleTerrain::CreateMap() {
    // Destroys the whole objects, since each block has one of its own with a renderer on it.
    for (const auto& block : blocks_) engine::Destroy(block->Object());
    blocks_.clear();
    for (int y = 0; y < resolutionY; ++y) {
        for (int x = 0; x < resolutionX; ++x) {
            auto& block =
                engine::CreateObject("DestructableBlock", &GetTransform()).AddComponent<DestructibleBlock>();
            block.Awakee();
            block.SetMaterial(material);
            // Must come before Rebuild, which looks the block up by index. With x as the inner
            // loop, that index is the one just added.
            blocks_.emplace_back(block);
            Rebuild(x, y, {{Corner(x, y + 1), Corner(x, y), Corner(x + 1, y), Corner(x + 1, y + 1)}});
        }
    }
    return {};
}

void DestructibleTerrain::ExecuteClip(const IClip& clip) {
    if (blocks_.empty()) return;
    const ClipperLib::Path shape = ToPath(clip.GetVertices());
    const engine::Rect bounds = clip.GetBounds();
    // Clamping keeps the indices within the grid. With blocks of size 1, a circle at (2.3, 0.3) of
    // radius 0.6 spans 1.7 to 2.9 and -0.3 to 0.9, which gives columns 1 and 2 of row 0. A shape
    // wholly past the right edge makes first exceed last, so nothing is cut.
    const glm::ivec2 first = glm::max(glm::ivec2(bounds.min / blockSize), 0);
    const glm::ivec2 last =
        glm::min(glm::ivec2(bounds.max / blockSize), glm::ivec2(resolutionX, resolutionY) - 1);
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            const std::vector<IntPolygon>& solid = blocks_[y * resolutionX + x]->Polygons();
            if (solid.empty() ||
                !clip.CheckBlockOverlapping((engine::Vec2(x, y) + 0.5f) * blockSize, blockSize))
                continue;
            Rebuild(x, y, Subtract(solid, shape));
        }
    }
}

IntPoint DestructibleTerrain::Corner(int x, int y) const {
    // The size is rounded to an integer before it is multiplied, so neighbours get exactly the
    // same shared corners: size 0.5 gives 50000, and corner 3 lies at 150000.
    const auto blockSizeScaled = static_cast<std::int64_t>(blockSize * VectorEx::float2int64);
    return {x * blockSizeScaled, y * blockSizeScaled};
}

void DestructibleTerrain::Rebuild(int x, int y, const std::vector<IntPolygon>& polygons) {
    // In a terrain 10 blocks wide, block 9 gets its upper corner at 11 instead of 10, so its real
    // edge at 10 does not count as border. An epsilon of 1 per cent with size 1 comes to 1000.
    const BlockSimplification simplification{
        .epsilon =
            static_cast<std::int64_t>(simplifyEpsilonPercent / 100 * blockSize * VectorEx::float2int64),
        .currentLowerPoint = Corner(x == 0 ? -1 : x, y == 0 ? -1 : y),
        .currentUpperPoint =
            Corner(x + 1 == resolutionX ? x + 2 : x + 1, y + 1 == resolutionY ? y + 2 : y + 1),
    };
    const SlabLook look{engine::Vec2(resolutionX, resolutionY) * blockSize, depth, wallColor};
    blocks_[y * resolutionX + x]->UpdateGeometryWithMoreVertices(polygons, simplification, look);
}

}  // namespace drivlo
