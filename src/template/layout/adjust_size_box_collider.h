#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"

namespace veyra {

/// Keeps a box collider covering a rectangle, whatever its pivot. Both default to those of its own object.
class AdjustSizeBoxCollider3DWithRectTransform final : public engine::Component {
public:
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::BoxCollider> boxCollider;

private:
    void OnCreate() override;
    void LateUpdate() override { Adjust(); }
    void Adjust();

    DESCRIBE(AdjustSizeBoxCollider3DWithRectTransform, (Component), rectTransform, boxCollider)
};

}  // namespace veyra
