/*
 * Swaps the scenery behind a car: the main camera's backdrop material, the sky, one pooled
 * backdrop object and the fog. SetBackground runs the swap. It first hands the old backdrop back
 * to the pool and notes which object it was and where it stood, then applies the new parts one by
 * one. SpawnBackground compares what the pool returns with that note, so an object that comes
 * straight back glides from its old place and a different one appears at its target.
 */
#include "game/classic/background/background_controller.h"

#include "engine/animation/transform_tweens.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/pool/object_pool_extensions.h"

namespace drivlo {
namespace {

constexpr float kGlideSeconds = 1;

}  // namespace

void BackgroundController::SetBackground(const engine::Transform& cameraTransform,
                                         const Background& background) {
    if (currentBackground_) {
        lastBackground_ = std::exchange(currentBackground_, nullptr);
        lastPosition_ = lastBackground_->GetTransform().Position();
        // A glide may still be running, and it would go on moving the object after the pool has
        // it.
        engine::KillTweens(&lastBackground_->GetTransform());
        kivo::Recycle(lastBackground_);
    }
    SetBackgroundMaterial(background.backgroundMaterial);
    SetSkybox(background.skyboxMaterial);
    // The authored position is an offset from the camera: (0, 0, 50) with the camera at (10, 5,
    // -20) gives (10, 5, 30).
    SpawnBackground(background.backgroundPosition + cameraTransform.Position(), background.backgroundScale,
                    background.backgroundObjectTemplate);
    SetFog(background);
}

void BackgroundController::SetBackgroundMaterial(const std::optional<engine::Material>& material) {
    if (!material) return engine::LogError("Material is null");
    if (!backgroundFilter) {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return engine::LogError("Main Camera is null");
        backgroundFilter = camera->GetTransform().Children().at(0)->RequireComponent<engine::MeshRenderer>();
    }
    backgroundFilter->material = *material;
}

void BackgroundController::SpawnBackground(engine::Vec3 position, engine::Vec3 scale,
                                           const engine::Asset<engine::ObjectTemplate>& objectTemplate) {
    if (!objectTemplate) return;
    try {
        // If this throws during a swap, currentBackground_ stays empty, and SetBackground still
        // goes on to the fog.
        currentBackground_ = kivo::Spawn(objectTemplate, {.parent = GetTransform()});
    } catch (const engine::Error& error) {
        engine::LogWarning(error.what());
        return engine::LogError("BackgroundController has destroyed");
    }
    engine::Transform& backdrop = currentBackground_->GetTransform();
    const bool wasUp = currentBackground_ == lastBackground_;
    backdrop.SetPosition(wasUp ? lastPosition_ : position);
    backdrop.SetRotation({});
    backdrop.SetLocalScale(scale);
    if (wasUp) Move(backdrop, position, kGlideSeconds);
}

void BackgroundController::SetSkybox(const engine::Sky& material) {
    engine::System<engine::Renderer>().environment.sky = material;
}

void BackgroundController::SetFog(const Background& background) {
    engine::System<engine::Renderer>().environment.fog = {.enabled = background.useFog,
                                                          .color = background.fogColor,
                                                          .mode = background.fogMode,
                                                          .density = background.fogDensity,
                                                          .start = background.Start,
                                                          .end = background.End};
}

}  // namespace drivlo
