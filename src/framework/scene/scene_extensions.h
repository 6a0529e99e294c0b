/*
 * Collects small helpers around the engine's scene, math and JSON types: hierarchy paths for
 * messages, access to components that may not exist yet, and conversions from plain float arrays.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/json.h"
#include "engine/core/type_of.h"
#include "engine/scene/scene_object.h"
#include "framework/text/string_extension.h"

namespace kivo {

/// The names from the top of the hierarchy down, joined by "/".
std::string GetPath(const engine::Transform& transform);

inline std::string Path(const engine::SceneObject& object) {
    return GetPath(object.GetTransform());
}

inline std::string Path(const engine::Component& component) {
    return GetPath(component.GetTransform());
}

// Repeated calls give the same component, since the second finds what the first added.
template <class T>
T& GetOrAddComponent(engine::SceneObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

// The transform is const, but its object may still gain a component.
template <class T>
T& GetOrAddComponent(const engine::Transform& transform) {
    return GetOrAddComponent<T>(transform.Object());
}

inline engine::Vec2 AsEngineVector2(const std::array<float, 2>& vector) {
    return {vector[0], vector[1]};
}

inline engine::Vec3 AsEngineVector3(const std::array<float, 3>& vector) {
    return {vector[0], vector[1], vector[2]};
}

// Returns a new color; the one passed in is unchanged.
inline engine::Color CloneAndSetAlpha(const engine::Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

template <class T>
std::string ToJson(const T& value) {
    return kivo::ToJson(engine::RefTo(value));
}

}  // namespace kivo
