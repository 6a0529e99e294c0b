/*
 * Simplifies a closed outline of integer points and collects the stretches of it that do not run
 * along the block's border. Execute marks needless points with a recursive Ramer-Douglas-Peucker
 * pass, keeps the rest, and then walks once round the kept points to build the edge chains. The
 * chains are appended to the caller's list, and the kept outline is returned.
 */
#include "game/car_park/terrain/block_simplification.h"

namespace drivlo {

IntPolygon BlockSimplification::Execute(const IntPolygon& points, std::vector<EdgeChain>& edgeChains) const {
    if (points.size() < 2) return {};
    std::vector<bool> isDropped(points.size());
    // Below an epsilon of 1 every point is kept. The first and last points are never marked, so at
    // least two remain.
    if (epsilon >= 1) RamerDouglasPeucker(points, isDropped, 0, points.size() - 1);
    IntPolygon kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!isDropped[i]) kept.push_back(points[i]);
    }

    EdgeChain chain;
    const auto endChain = [&] {
        if (chain.size() >= 2) edgeChains.push_back(chain);
        chain.clear();
    };
    // One step past the end leads back to the first point and closes the outline: three kept
    // points away from the border give one chain of four, its last equal to its first.
    for (std::size_t k = 0; k <= kept.size(); ++k) {
        const IntPoint point = kept[k % kept.size()];
        if (k > 0 && RunsAlongBorder(kept[k - 1], point)) endChain();
        chain.push_back(VectorEx::ToVector2f(point));
    }
    endChain();
    return kept;
}

void BlockSimplification::RamerDouglasPeucker(const IntPolygon& points, std::vector<bool>& isDropped,
                                              std::size_t first, std::size_t last) const {
    if (last - first < 2) return;
    // From the first point, so that a float holds the coordinates exactly.
    const auto relative = [&](std::size_t i) {
        return engine::Vec2(points[i].X - points[first].X, points[i].Y - points[first].Y);
    };
    const VectorEx::Line line({}, relative(last));
    std::size_t farthest = first + 1;
    for (std::size_t i = farthest + 1; i < last; ++i) {
        if (line.GetDistance(relative(i)) > line.GetDistance(relative(farthest))) farthest = i;
    }

    if (line.GetDistance(relative(farthest)) > static_cast<float>(epsilon)) {
        RamerDouglasPeucker(points, isDropped, first, farthest);
        RamerDouglasPeucker(points, isDropped, farthest, last);
        return;
    }
    // Even a needless point stays if it lies within epsilon of the border. With borders at 0 and
    // 100 and an epsilon of 2, coordinates from 3 to 97 may go, while 2 and 98 stay.
    for (std::size_t i = first + 1; i < last; ++i) isDropped[i] = PointNotLieOnEdges(points[i]);
}

bool BlockSimplification::PointNotLieOnEdges(IntPoint point) const {
    return point.X > currentLowerPoint.X + epsilon && point.Y > currentLowerPoint.Y + epsilon &&
           point.X < currentUpperPoint.X - epsilon && point.Y < currentUpperPoint.Y - epsilon;
}

bool BlockSimplification::RunsAlongBorder(IntPoint from, IntPoint to) const {
    return (from.X == to.X && (to.X == currentLowerPoint.X || to.X == currentUpperPoint.X)) ||
           (from.Y == to.Y && (to.Y == currentLowerPoint.Y || to.Y == currentUpperPoint.Y));
}

}  // namespace drivlo
