#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/collision_shape.h"

// For the sources of this folder only. No conversion of handedness is needed: the same formulas hold in both.

namespace engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

}  // namespace engine
