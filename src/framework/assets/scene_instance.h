#pragma once

#include <memory>

#include "engine/scene/object_template.h"
#include "engine/scene/world.h"

namespace kivo {

/// A scene that the asset library has read.
class SceneInstance final : public engine::Owner {
public:
    SceneInstance(std::shared_ptr<const engine::ObjectTemplate> scene, engine::SceneLoadMode mode)
        : template_(std::move(scene)), mode_(mode) {}

    const std::string& Name() const { return template_->Root().name; }
    /// Whether it was in the world and has left it.
    bool IsUnloaded() const { return isActivated_ && !inWorld_.IsAlive(); }

    /// Brings the scene into the world, once.
    engine::Task<> ActivateAsync();
    engine::Task<> UnloadAsync() const;

private:
    std::shared_ptr<const engine::ObjectTemplate> template_;
    engine::SceneLoadMode mode_;
    bool isActivated_ = false;
    engine::Lifetime inWorld_;
};

}  // namespace kivo
