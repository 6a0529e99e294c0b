#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/object_template.h"

namespace kivo {

/// What a pool copies, however the caller holds it: a template asset, an object, or one of its components.
struct PoolTemplate {
    PoolTemplate() = default;
    PoolTemplate(std::shared_ptr<engine::ObjectTemplate> loaded) : asset(std::move(loaded)) {
        if (asset) root = &asset->Root();
    }
    PoolTemplate(const engine::Asset<engine::ObjectTemplate>& authored) : PoolTemplate(authored.Get()) {}
    PoolTemplate(const engine::SceneObject& object) : root(&object) {}
    PoolTemplate(const engine::Component& component) : root(&component.Object()) {}
    template <class T>
    PoolTemplate(const engine::Handle<T>& handle) {
        if (handle) *this = PoolTemplate(*handle);
    }

    explicit operator bool() const { return static_cast<bool>(root); }

    engine::Handle<const engine::SceneObject> root;
    /// Keeps the root loaded for as long as a pool copies it.
    std::shared_ptr<engine::ObjectTemplate> asset;
};

/// Where a spawned object goes: under the pool's own object unless a parent is given.
struct SpawnPlace {
    engine::Handle<engine::Transform> parent;
    engine::Vec3 position;
    engine::Quat rotation;
};

}  // namespace kivo
