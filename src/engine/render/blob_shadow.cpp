/*
 * Builds the matrix that lays a caster's shadow along its fall, and keeps the component on the
 * stage's list while enabled.
 */
#include "engine/render/blob_shadow.h"

#include <algorithm>

#include "engine/render/stage.h"

namespace engine {

Mat4 BlobShadow::ShadowToWorld() const {
    const Transform& caster = GetTransform();
    const Quat fall = LookRotation(direction, caster.Right());
    const Vec3 scale = glm::abs(caster.LossyScale());
    // A caster that stands on end throws a shorter shadow.
    const float length = std::max(size.x * glm::length(glm::cross(fall * kForward, caster.Right())), size.y);
    // Sizes are halved because the disc's radius is 1. The small minimum keeps the matrix
    // invertible when a size is zero.
    return glm::scale(glm::translate(Mat4(1), caster.Position()) * glm::mat4_cast(fall),
                      glm::max(Vec3(size.y * scale.z / 2, length * scale.x / 2, reach), 1e-4f));
}

void BlobShadow::OnEnable() {
    System<Stage>().shadows.push_back(this);
}

void BlobShadow::OnDisable() {
    std::erase(System<Stage>().shadows, this);
}

}  // namespace engine
