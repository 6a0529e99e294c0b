/*
 * Recurses up to the topmost parent, giving for example "Canvas/Shop/Buy" for Buy.
 */
#include "framework/scene/scene_extensions.h"

namespace kivo {

std::string GetPath(const engine::Transform& transform) {
    const std::string& name = transform.Object().name;
    return transform.Parent() ? GetPath(*transform.Parent()) + "/" + name : name;
}

}  // namespace kivo
