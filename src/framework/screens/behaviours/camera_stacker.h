#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace kivo {

/// Keeps a list of the cameras that lie over the scene's base camera. It changes none of them.
class CameraStacker final : public engine::Component {
public:
    bool isBaseCameraStack = false;
    int orderInCameraStack = 0;

    /// Empty while there is no base.
    static const std::vector<engine::Handle<CameraStacker>>& CameraStackers();

    // Only the base may do these.
    /// Lists every other stacker that has a camera, by order.
    void UpdateCameraStack();
    /// Appends, whatever its order.
    void AddToCameraStack(CameraStacker& stacker);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RequireBase() const;

    DESCRIBE(CameraStacker, (Component), isBaseCameraStack, orderInCameraStack)
};

}  // namespace kivo
