/*
 * Turns a camera's matrices into the values a pass draws with, and a box into the pixels it may
 * touch. The constructor reads the eye's axes and place out of the inverted matrix. Cover sends
 * the eight corners through worldToClip, cuts the box at the near plane and clamps the result to
 * area.
 */
#include "engine/render/view.h"

#include <array>
#include <limits>

namespace engine {

View::View(const Mat4& worldToEye, const Mat4& projection, Vec2 pictureSize, const Rect& area)
    : worldToClip(projection * worldToEye), pictureSize(pictureSize), area(area) {
    const Mat4 eyeToWorld = glm::inverse(worldToEye);
    right = glm::normalize(Vec3(eyeToWorld[0]));
    up = glm::normalize(Vec3(eyeToWorld[1]));
    forward = glm::normalize(Vec3(eyeToWorld[2]));
    eye = eyeToWorld[3];
}

std::optional<Rect> View::Cover(const Bounds& bounds) const {
    std::array<Vec4, 8> corners;
    bool isWithinReach = false;
    for (int i = 0; i < 8; ++i) {
        corners[i] = worldToClip * Vec4(glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);
        isWithinReach |= corners[i].z <= corners[i].w;
    }
    // Dropped here only when all eight corners lie past the far plane, z > w.
    if (!isWithinReach) return std::nullopt;

    Rect cover{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const auto enclose = [&](const Vec4& clip) {
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * pictureSize;
        cover = {glm::min(cover.min, pixel), glm::max(cover.max, pixel)};
    };
    const auto pastNearPlane = [&](int corner) { return corners[corner].z + corners[corner].w; };
    for (int i = 0; i < 8; ++i) {
        if (pastNearPlane(i) < 0) continue;
        enclose(corners[i]);
        // An edge that leads behind the camera counts as far as the near plane.
        for (const int other : {i ^ 1, i ^ 2, i ^ 4}) {
            if (pastNearPlane(other) >= 0) continue;
            // With 3 at this end and -1 at the other, the mix is 3 / (3 + 1) = 0.75 of the way,
            // where z + w is 0.
            enclose(glm::mix(corners[i], corners[other],
                             pastNearPlane(i) / (pastNearPlane(i) - pastNearPlane(other))));
        }
    }
    cover = {glm::max(glm::floor(cover.min), area.min), glm::min(glm::ceil(cover.max), area.max)};
    // If all corners are behind the near plane, nothing was enclosed and min still exceeds max.
    if (cover.min.x < cover.max.x && cover.min.y < cover.max.y) return cover;
    return std::nullopt;
}

}  // namespace engine
