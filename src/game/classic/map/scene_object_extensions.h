/*
 * Sets an object's layer and, when recursive, walks down through its children to give the whole
 * subtree the same one.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace drivlo {

inline void SetLayer(const engine::Transform& transform, int layer, bool recursive) {
    transform.Object().layer = layer;
    if (!recursive) return;
    for (const engine::Transform* child : transform.Children()) SetLayer(*child, layer, true);
}

inline void SetLayer(const engine::SceneObject& object, int layer, bool recursive) {
    SetLayer(object.GetTransform(), layer, recursive);
}

}  // namespace drivlo
