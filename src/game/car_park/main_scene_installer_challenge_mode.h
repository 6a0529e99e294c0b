#pragma once

#include "framework/injection/scene_scope.h"

namespace drivlo {

class MapCarParkController;

/// The scope of "2.CarParkScene". Once its services listen, it starts the current level.
class MainSceneInstallerChallengeMode final : public kivo::SceneScope {
public:
    engine::Handle<MapCarParkController> mapController;

private:
    void Configure(engine::ContainerBuilder& builder) override;

    DESCRIBE(MainSceneInstallerChallengeMode, (kivo::SceneScope), mapController)
};

}  // namespace drivlo
