/*
 * Copies the rectangle's size and centre onto the box at creation and again on each late update.
 */
#include "template/layout/adjust_size_box_collider.h"

namespace veyra {

void AdjustSizeBoxCollider3DWithRectTransform::OnCreate() {
    if (!rectTransform) rectTransform = engine::RectOf(*this);
    if (!boxCollider) boxCollider = RequireComponent<engine::BoxCollider>();
    Adjust();
}

void AdjustSizeBoxCollider3DWithRectTransform::Adjust() {
    const engine::Vec3 size(rectTransform->Size(), 1);
    const engine::Vec3 center(rectTransform->LocalRect().Center(), 0);
    // The exact comparison limits Reshape to frames in which the rectangle really changed.
    if (boxCollider->size == size && boxCollider->center == center) return;
    boxCollider->size = size;
    boxCollider->center = center;
    boxCollider->Reshape();
}

}  // namespace veyra
