/*
 * Sets up the car park scene: it points gravity along positive Z, registers the scene's services
 * with the container and adds a starter that brings up the first map. The starter runs through its
 * IInitializable interface, after the container has been built. It asks for the map and opens the
 * game play screen without waiting for the load.
 */
#include "game/car_park/main_scene_installer_challenge_mode.h"

#include "engine/physics/physics_world.h"
#include "framework/audio/audio_service.h"
#include "framework/injection/container_extensions.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_remote_config.h"
#include "game/car_park/car/car_park_states.h"
#include "game/car_park/car_park_controller.h"
#include "game/car_park/map/map_car_park_controller.h"
#include "game/car_park/progress/analytic_car_park_handler.h"
#include "game/car_park/progress/car_park_level_data_controller.h"
#include "game/car_park/screens/game_play_screen.h"
#include "game/challenge/challenge_service.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/classic/effects/vfx_controller.h"
#include "game/event/event_quest_service.h"
#include "game/scene_change/change_scene_services.h"
#include "template/daily_reward/daily_reward_service.h"
#include "template/device/vibration_service.h"

namespace drivlo {
namespace {

/// Into the map.
constexpr engine::Vec3 kGravity{0, 0, 9.8f};

// Takes no part in play after Initialize. It holds plain references, so the levels, maps and
// screen manager have to outlive it.
class FirstLevelStarter final : public kivo::IInitializable {
public:
    FirstLevelStarter(VeyraCarParkLevelDataController& levels, MapCarParkController& maps,
                      kivo::IScreenManager& screenManager)
        : levels_(levels), maps_(maps), screenManager_(screenManager) {}

    void Initialize() override {
        levels_.PlayCurrentLevel();
        // kCurrentLevel is -1, and the map controller turns a negative level into the one that
        // levels_ reports. The returned task is dropped, so the screen below opens while the map
        // may still be loading.
        maps_.SpawnLevel(MapCarParkController::kCurrentLevel);
        // Whether or not the map comes: this screen is the way home.
        screenManager_.OpenScreen<GamePlayScreenPresenter>();
    }

private:
    VeyraCarParkLevelDataController& levels_;
    MapCarParkController& maps_;
    kivo::IScreenManager& screenManager_;

    DESCRIBE(FirstLevelStarter, (kivo::IInitializable))
};

}  // namespace

void MainSceneInstallerChallengeMode::Configure(engine::ContainerBuilder& builder) {
    engine::Physics().gravity = kGravity;
    CarParkStateManagerInstaller::RegisterCarParkStateManager(builder);
    kivo::AsInterfacesAndSelf(builder.Register<VeyraAnalyticCarParkHandler>());
    kivo::AsInterfacesAndSelf(builder.Register<GameRemoteConfig>());
    // The map controller is a component given to this scope through its field, so that very object
    // is registered instead of a type to construct.
    builder.RegisterComponent(mapController);
    builder.Register<VfxController>();
    kivo::AsInterfacesAndSelf(builder.Register<CarParkController>());
    builder.Register<CarInventoryController>();
    builder.Register<ChallengeService>();
    builder.Register<veyra::VeyraDailyRewardService>();
    builder.Register<veyra::VeyraVibrationService>();
    kivo::AsInterfacesAndSelf(builder.Register<ChangeSceneServices>());
    kivo::AsInterfacesAndSelf(builder.Register<EventQuestService>());
    // Needs its interfaces registered as well as its own type, since Initialize is reached through
    // IInitializable. It starts a level, which the services above must be ready to hear about.
    kivo::AsInterfacesAndSelf(builder.Register<FirstLevelStarter>());
}

}  // namespace drivlo
