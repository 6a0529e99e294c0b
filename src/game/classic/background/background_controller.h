#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/classic/background/background.h"

namespace drivlo {

/// Puts up a car's scenery: backdrop, sky and fog.
class BackgroundController final : public engine::Component {
public:
    /// The camera's backdrop plane; the main camera's first child unless set.
    engine::Handle<engine::MeshRenderer> backgroundFilter;

    /// Each part that fails is logged, and the others are still applied.
    void SetBackground(const engine::Transform& cameraTransform, const Background& background);
    void SetBackgroundMaterial(const std::optional<engine::Material>& material);
    /// A backdrop that was already up glides to its new place.
    void SpawnBackground(engine::Vec3 position, engine::Vec3 scale,
                         const engine::Asset<engine::ObjectTemplate>& objectTemplate);
    static void SetSkybox(const engine::Sky& material);
    static void SetFog(const Background& background);

private:
    engine::Handle<engine::SceneObject> currentBackground_;
    engine::Handle<engine::SceneObject> lastBackground_;
    engine::Vec3 lastPosition_;

    DESCRIBE(BackgroundController, (engine::Component), backgroundFilter)
};

}  // namespace drivlo
