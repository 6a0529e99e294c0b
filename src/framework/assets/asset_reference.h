#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_database.h"
#include "engine/scene/object_template.h"

namespace kivo {

/// An authored pointer to an asset that is loaded through IGameAssets. In JSON it is the key.
struct AssetReference {
    static std::optional<AssetReference> Parse(std::string_view key) {
        return AssetReference{std::string(key)};
    }
    const std::string& ToString() const { return RuntimeKey; }

    bool RuntimeKeyIsValid() const { return !RuntimeKey.empty(); }

    std::string RuntimeKey;
};

struct AssetLabelReference {
    std::string label;
};

/// A reference to an object template that is instantiated for the sake of its component T.
template <class T>
struct ComponentReference : AssetReference {
    static std::optional<ComponentReference> Parse(std::string_view key) {
        return ComponentReference{{std::string(key)}};
    }

    engine::Task<engine::Handle<T>> InstantiateAsync(
        engine::Vec3 position, engine::Quat rotation,
        engine::Handle<engine::Transform> parent = nullptr) const {
        return Make(engine::WholeRun(), RuntimeKey, {.position = position, .rotation = rotation}, parent,
                    false);
    }
    /// In world space the template's own pose is taken as a world pose; otherwise as local to `parent`.
    engine::Task<engine::Handle<T>> InstantiateAsync(engine::Handle<engine::Transform> parent = nullptr,
                                                     bool instantiateInWorldSpace = false) const {
        return Make(engine::WholeRun(), RuntimeKey, {}, parent, instantiateInWorldSpace);
    }

    static void ReleaseInstance(const engine::Task<engine::Handle<T>>& instance) {
        if (instance.Status() != engine::TaskStatus::Succeeded) return instance.Cancel();
        if (const engine::Handle<T> component = instance.Result()) engine::Destroy(component->Object());
    }

private:
    static engine::Task<engine::Handle<T>> Make(engine::Lifetime, std::string key,
                                                engine::Placement placement,
                                                engine::Handle<engine::Transform> parent,
                                                bool isInWorldSpace) {
        co_await engine::NextFrame(engine::Phase::Start);
        const auto original = engine::Assets().Load<engine::ObjectTemplate>(key);
        placement.parent = parent.Get();
        if (isInWorldSpace) {
            placement.position = original->Root().GetTransform().Position();
            placement.rotation = original->Root().GetTransform().Rotation();
        }
        co_return SceneObjectReady(engine::Instantiate(*original, placement));
    }

    static engine::Handle<T> SceneObjectReady(const engine::SceneObject& object) {
        return object.GetComponent<T>();
    }
};

}  // namespace kivo
