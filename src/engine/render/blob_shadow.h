#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// A soft oval of shade that falls from its object onto the meshes that receive shadows. It follows their
/// slopes, stops at their edges, and fades with the height.
class BlobShadow final : public Component {
public:
    /// Along the object's X axis, and across it.
    Vec2 size{2, 1};
    /// Where it falls, in the world.
    Vec3 direction{0, -1, 0};
    /// The distance at which it has faded away.
    float reach = 6;
    Color color{0.1f, 0.09f, 0.28f, 0.45f};

    /// Places the unit disc in the world, with z = 1 at the end of the reach.
    Mat4 ShadowToWorld() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(BlobShadow, (Component), size, direction, reach, color)
};

}  // namespace engine
