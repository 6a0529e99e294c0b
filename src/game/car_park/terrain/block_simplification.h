#pragma once

#include <vector>

#include "game/car_park/terrain/int_point.h"

namespace drivlo {

/// A run of wall.
using EdgeChain = std::vector<engine::Vec2>;

/// Thins out the outline of one block, and finds the edges of it that carving has made.
struct BlockSimplification {
    /// The outline without the points that stray less than `epsilon` from a straight run, except those near
    /// the block's border, which its neighbour has too. Adds to `edgeChains` every edge that does not run
    /// along that border. Empty for fewer than two points.
    IntPolygon Execute(const IntPolygon& points, std::vector<EdgeChain>& edgeChains) const;

    std::int64_t epsilon = 0;
    /// The block's corners. On the terrain's rim they lie a block further out, so the rim gets its walls.
    IntPoint currentLowerPoint;
    IntPoint currentUpperPoint;

private:
    void RamerDouglasPeucker(const IntPolygon& points, std::vector<bool>& isDropped, std::size_t first,
                             std::size_t last) const;
    bool PointNotLieOnEdges(IntPoint point) const;
    bool RunsAlongBorder(IntPoint from, IntPoint to) const;
};

}  // namespace drivlo
