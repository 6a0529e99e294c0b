#pragma once

#include "engine/scene/scene_object.h"

namespace veyra {

/// Gives its object's box collider the width and height of its rectangle, and leaves the depth.
class VeyraAutoSizeBox2DColliderWithRectTransform final : public engine::Component {
public:
    bool autoSizeOnUpdate = false;

private:
    void OnStart() override { Fit(); }
    void Update() override;
    void Fit();

    DESCRIBE(VeyraAutoSizeBox2DColliderWithRectTransform, (Component), autoSizeOnUpdate)
};

}  // namespace veyra
