#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"

namespace engine {

/// The layer of the interface, and of the 3D things that it draws itself.
inline constexpr int kInterfaceLayer = 5;

/// Looks along its object's Z axis and fills the game view. Screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// If set, a view narrower than this width / height sees more above and below, not less at the sides.
    float narrowestAspect = 0;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// One bit for each layer that it shows.
    std::uint32_t cullingMask = ~(1U << kInterfaceLayer);
    /// Shows where there is no sky.
    Color background{0.56f, 0.84f, 1};

    /// The camera that draws the world: the last one enabled that shows any layer. Null if there is none.
    static Camera* Main();

    Mat4 WorldToEye() const;
    Mat4 Projection() const;
    /// In both, a screen point's z is its distance along the line of sight.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half of what it sees at that distance.
    Vec2 HalfExtentAt(float depth) const;

    DESCRIBE(Camera, (Component), orthographic, fieldOfView, orthographicSize, narrowestAspect, nearClip,
             farClip, cullingMask, background)
};

}  // namespace engine
