#pragma once

#include "engine/scene/scene_object.h"

namespace veyra {

/// Has the orthographic camera on its object see more on screens narrower than 9:16, so that none of the
/// width is lost.
class ResponsiveCamera final : public engine::Component {
public:
    /// Keeps the object's EdgeCollider round the edge of the screen.
    bool autoAddCameraEdgeCollider = false;

private:
    void OnCreate() override;
    void Update() override;
    void Fit();

    /// The camera's size as authored, which every fit starts from.
    float baseSize_ = 0;
    engine::Vec2 screenSize_;

    DESCRIBE(ResponsiveCamera, (Component), autoAddCameraEdgeCollider)
};

}  // namespace veyra
