/*
 * Fills the main scene's container with state machines, services, the home screen's presenter,
 * controllers and the components that stand in the scene. The container is given types for the
 * first groups and existing objects for the last, which come from the handles on the installer.
 * Two steps act outside the container while it is being configured: gravity is set and the music
 * starts.
 */
#include "game/app/main_scene_installer.h"

#include "engine/physics/physics_world.h"
#include "framework/audio/audio_service.h"
#include "framework/injection/container_extensions.h"
#include "framework/screens/screen_manager_installer.h"
#include "game/challenge/challenge_service.h"
#include "game/classic/background/background_controller.h"
#include "game/classic/camera/camera_controller.h"
#include "game/classic/camera/camera_state_machine.h"
#include "game/classic/car/car_controller.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/classic/drawing/draw_line_controller.h"
#include "game/classic/drawing/handle_drivlo_services.h"
#include "game/classic/drawing/line_manager.h"
#include "game/classic/effects/vfx_controller.h"
#include "game/classic/end_game_system.h"
#include "game/classic/map/map_controller.h"
#include "game/classic/states/car_state_manager.h"
#include "game/event/event_quest_service.h"
#include "game/scene_change/change_scene_services.h"
#include "game/screens/home/home_screen.h"
#include "services/ads/native_ads_view.h"
#include "template/daily_reward/daily_reward_service.h"

namespace drivlo {

void MainSceneInstaller::Configure(engine::ContainerBuilder& builder) {
    // The physics world does not belong to this scope, so the value holds until something else
    // sets it. Down is negative y.
    engine::Physics().gravity = {0, -9.8f, 0};
    StateManagerInstaller::RegisterStateManager(builder);
    CameraStateMachineInstall::RegisterCameraStateManager(builder);
    // Registered under its interfaces as well as its own type, so that code which knows only an
    // interface can find it.
    kivo::AsInterfacesAndSelf(builder.Register<ChangeSceneServices>());
    builder.Register<HandleDrivloServices>();
    kivo::InitScreenManually<HomeScreenPresenter>(builder);
    kivo::AsInterfacesAndSelf(builder.Register<EndGameSystem>());
    RegisterSceneObjects(builder);
    builder.Register<VfxController>();
    builder.Register<CarController>();
    builder.Register<CarInventoryController>();
    // The container is not built yet at this point, so the audio service is reached through its
    // static instance and not by injection.
    kivo::AudioService::Instance().PlayPlayList("BGM");
    kivo::AsInterfacesAndSelf(builder.Register<ChallengeService>());
    builder.Register<veyra::VeyraDailyRewardService>();
    kivo::AsInterfacesAndSelf(builder.Register<EventQuestService>());
}

void MainSceneInstaller::RegisterSceneObjects(engine::ContainerBuilder& builder) {
    // These objects already exist, so the container is handed the instances and does not build
    // them.
    builder.RegisterComponent(lineManager);
    builder.RegisterComponent(mapController);
    builder.RegisterComponent(backgroundController);
    builder.RegisterComponent(cameraController);
    builder.RegisterComponent(drawLineController);
    builder.RegisterComponent(nativeAdsView);
    // OnInit is put off until the container has been built. Called directly here, it would run
    // while services were still being registered. The callback holds this installer by pointer, so
    // the installer must still be there when the build ends.
    builder.RegisterBuildCallback([this](engine::Container&) { drawLineController->OnInit(); });
}

}  // namespace drivlo
