/*
 * Enters the car park's data, scene components, elements and screens in the engine's type registry
 * through one function. The types are named explicitly, one group to a call, and the includes
 * bring in their definitions. CarParkStateManager is not among them, because it goes to the
 * container through its own installer.
 */
#include "game/car_park/car_park_types.h"

#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "framework/audio/audio_service.h"
#include "framework/injection/dependency_container.h"
#include "game/app/game_records.h"
#include "game/car_park/camera_controller.h"
#include "game/car_park/car/car_park.h"
#include "game/car_park/car_park_controller.h"
#include "game/car_park/drawing/draw_line_car_park.h"
#include "game/car_park/drawing/draw_line_car_park_view.h"
#include "game/car_park/elements/barrier.h"
#include "game/car_park/elements/bridge.h"
#include "game/car_park/elements/car_park_coin.h"
#include "game/car_park/elements/finish_point.h"
#include "game/car_park/elements/portals.h"
#include "game/car_park/main_scene_installer_challenge_mode.h"
#include "game/car_park/map/challenge_map.h"
#include "game/car_park/map/map_car_park_controller.h"
#include "game/car_park/placeholders.h"
#include "game/car_park/progress/car_park_level_data_controller.h"
#include "game/car_park/screens/button_creative.h"
#include "game/car_park/screens/game_home_screen.h"
#include "game/car_park/screens/game_play_screen.h"
#include "game/car_park/screens/game_win_screen.h"
#include "game/car_park/screens/tutorial.h"
#include "game/car_park/terrain/circle_clippers.h"
#include "game/classic/drawing/line_manager.h"

namespace drivlo {

// A type added to the car park has to be named in one of these lists to be registered here;
// including its header is not enough. The names must match the classes exactly, odd spellings
// included.
void RegisterCarParkTypes(engine::TypeRegistry& types) {
    types.Add<VeyraCarParkLevelData, VeyraCarParkLevelDataController, LevelChallengeBlueprint>();
    types.Add<MainSceneInstallerChallengeMode, MapCarParkController, car_park::CameraController>();
    // CarPark belongs here as a component: CarParkController instantiates a template and then
    // requires this component on the new object.
    types.Add<ChallengeMap, StartAndEndPosition, CarPark, DrawLineCarPark, DrawLineCarParkView>();
    types.Add<DestructibleTerrain, RuntimeCircleClipper, AwakeCircleClipper>();
    types.Add<car_park::FinishPoint, CarParkCoin, Teleport, TeleportController, tunnel::Input>();
    types.Add<RemoteBridge, BridgeController, CanGat, BarieChan>();
    types.Add<Tunnel, MapMode2, MultiLineManagwdeer>();
    types.Add<GameHomeScreenView, GamePlayScreenView, GameWinScreenView, Tutorial, ButtonCreative>();
}

}  // namespace drivlo
