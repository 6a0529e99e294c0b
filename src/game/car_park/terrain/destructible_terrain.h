#pragma once

#include <vector>

#include "game/car_park/terrain/clip_shapes.h"
#include "game/car_park/terrain/destructible_block.h"

namespace drivlo {

/// A slab in the XY plane that shapes are carved out of. It is a grid of blocks, from its object's position
/// to the right and up, so that one cut rebuilds only a few small meshes.
class DestructibleTerrain final : public engine::Component {
public:
    engine::Material material;
    /// Multiplies the material's colour on the walls.
    engine::Color wallColor;
    /// Keep it below the width of the smallest shape carved: a hole within one block does not show.
    float blockSize = 1;
    /// In per cent of a block's size.
    float simplifyEpsilonPercent = 0;
    int resolutionX = 10;
    int resolutionY = 10;
    float depth = 1;

    /// Builds it whole, in place of whatever is left of it. It is done when this returns.
    engine::Task<> CreateMap();
    void ResetMap() { CreateMap(); }
    void ExecuteClip(const IClip& clip);

    /// A world point less this is a point of the terrain's plane.
    engine::Vec3 GetPositionOffset() const { return GetTransform().Position(); }
    /// Row by row from the bottom.
    const std::vector<engine::Handle<DestructibleBlock>>& Blocks() const { return blocks_; }

private:
    IntPoint Corner(int x, int y) const;
    void Rebuild(int x, int y, const std::vector<IntPolygon>& polygons);

    std::vector<engine::Handle<DestructibleBlock>> blocks_;

    DESCRIBE(DestructibleTerrain, (Component), material, wallColor, blockSize, simplifyEpsilonPercent,
             resolutionX, resolutionY, depth)
};

}  // namespace drivlo
