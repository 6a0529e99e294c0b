#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace kivo {
class IGameAssets;
}

namespace drivlo {

/// The one car on show in a view.
class CarPreview final : public engine::Owner {
public:
    explicit CarPreview(kivo::IGameAssets& gameAssets) : gameAssets_(gameAssets) {}

    /// Replaces the car on show, and any that is still loading. A preview that cannot be loaded is logged.
    engine::Task<> Show(const std::string& carId, engine::Handle<engine::Transform> container,
                        engine::Vec3 localPosition = {});
    void Clear();

private:
    engine::Task<> Load(engine::Lifetime request, std::string carId,
                        engine::Handle<engine::Transform> container, engine::Vec3 localPosition);

    kivo::IGameAssets& gameAssets_;
    engine::LifetimeSource request_;
    engine::Handle<engine::SceneObject> shown_;
};

}  // namespace drivlo
