#pragma once

#include <memory>
#include <vector>

#include "engine/core/type.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Puts objects together while they are still asleep: no component hears of anything until Activate.
class TreeBuilder {
public:
    static SceneObject& AddObject(Scene& scene, Transform* parent, std::shared_ptr<Transform> transform);
    static void AddComponent(SceneObject& object, std::shared_ptr<Component> component);
    static void SetActive(SceneObject& object, bool isActive) { object.isActive_ = isActive; }
    /// Copies several trees at once, so that the handles between them carry over.
    static std::vector<SceneObject*> Clone(const std::vector<Transform*>& originals, Scene& scene,
                                           Transform* parent);

    static void NotifyLoaded(SceneObject& root);
    static void Activate(const std::vector<SceneObject*>& roots);
};

/// The component as its own class, which must be registered.
Ref RefToComponent(const Component& component);

}  // namespace engine
