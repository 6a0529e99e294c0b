#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Owns a forest of objects. Its lifetime ends when it is unloaded.
class Scene final : public Owner {
public:
    /// The objects of a scene that is not live never wake: that is how a template holds its original.
    Scene(std::string name, bool isLive) : name_(std::move(name)), isLive_(isLive) {}

    const std::string& Name() const { return name_; }
    bool IsLive() const { return isLive_; }
    const std::vector<Transform*>& Roots() const { return roots_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    /// Moves an object here from any scene or parent, keeping its place in the world.
    void MakeRoot(SceneObject& object);

private:
    friend class Transform;
    friend class TreeBuilder;
    friend class World;

    SceneObject& Add(std::unique_ptr<SceneObject> object, Transform* parent);
    /// Takes over the ownership of a tree from its scene.
    void Adopt(SceneObject& root);
    void Store(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

    std::string name_;
    bool isLive_;
    std::vector<Transform*> roots_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace engine
