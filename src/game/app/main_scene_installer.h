/*
 * Declares the main scene's scope, with handles to the scene components that it passes on to the
 * container. The component classes are only forward declared, so including this header does not
 * bring in theirs.
 */
#pragma once

#include "framework/injection/scene_scope.h"

namespace kivo {
class NativeAdsView;
}

namespace drivlo {

class BackgroundController;
class DrawLineController;
class LineManager;
class MapController;

namespace classic {
// The nested namespace tells this class from the CameraController of the car park.
class CameraController;
}

/// The scope of "1.MainScene".
class MainSceneInstaller final : public kivo::SceneScope {
public:
    engine::Handle<LineManager> lineManager;
    engine::Handle<MapController> mapController;
    engine::Handle<BackgroundController> backgroundController;
    engine::Handle<classic::CameraController> cameraController;
    // Dereferenced as soon as the container is built, so it must be set by then.
    engine::Handle<DrawLineController> drawLineController;
    engine::Handle<kivo::NativeAdsView> nativeAdsView;

private:
    void Configure(engine::ContainerBuilder& builder) override;
    void RegisterSceneObjects(engine::ContainerBuilder& builder);

    DESCRIBE(MainSceneInstaller, (kivo::SceneScope), lineManager, mapController, backgroundController,
             cameraController, drawLineController, nativeAdsView)
};

}  // namespace drivlo
