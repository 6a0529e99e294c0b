#pragma once

#include "engine/render/camera.h"

namespace drivlo {

/// The world depth of all paths, and of the cars that drive on them.
inline constexpr float kPathDepth = 678.5f;
/// How far that lies in front of the object of a map's surface.
inline constexpr float kPathLift = 0.4f;

/// Tells whoever listens where on its map the pointer is. The zero vector means off the map.
class DrawLineCarPark final : public engine::Component {
public:
    engine::Handle<engine::Camera> mainCamera;
    engine::Callback<engine::Vec3> OnMouseDownAction;
    engine::Callback<engine::Vec3> OnMouseDragAction;
    engine::Callback<engine::Vec3> OnMouseUpAction;

private:
    void Update() override;

    DESCRIBE(DrawLineCarPark, (engine::Component))
};

}  // namespace drivlo
