/*
 * Copies the rectangle's size to the collider once at start, and on each update if asked to.
 */
#include "template/effects/auto_size_box_collider.h"

#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"

namespace veyra {

void VeyraAutoSizeBox2DColliderWithRectTransform::Update() {
    if (autoSizeOnUpdate) Fit();
}

void VeyraAutoSizeBox2DColliderWithRectTransform::Fit() {
    auto& box = RequireComponent<engine::BoxCollider>();
    const engine::Vec3 size(engine::RectOf(*this).Size(), box.size.z);
    // An unchanged size skips Reshape, which matters when this runs every frame.
    if (size == box.size) return;
    box.size = size;
    box.Reshape();
}

}  // namespace veyra
