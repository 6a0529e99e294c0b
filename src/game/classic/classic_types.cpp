/*
 * Hands the classic mode's components and car states to the engine's type registry in a single
 * call. Each Add takes a group of related types: the car and its surroundings, the car's states,
 * drawing, the map, the elements, the cameras. The includes bring in the definitions of the listed
 * classes.
 */
#include "game/classic/classic_types.h"

#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "framework/audio/audio_service.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_records.h"
#include "game/classic/background/background_controller.h"
#include "game/classic/camera/camera_controller.h"
#include "game/classic/camera/camera_view.h"
#include "game/classic/car/car.h"
#include "game/classic/drawing/draw_line_controller.h"
#include "game/classic/drawing/drawing_hint.h"
#include "game/classic/drawing/line_manager.h"
#include "game/classic/effects/fly_by.h"
#include "game/classic/elements/elements.h"
#include "game/classic/map/auto_motion.h"
#include "game/classic/map/map_builder.h"
#include "game/classic/map/map_controller.h"
#include "game/classic/states/car_deadly_states.h"
#include "game/classic/states/car_earn_coin_state.h"
#include "game/classic/states/car_resting_states.h"

namespace drivlo {

// Nothing here discovers types by itself, so a new class of this mode is registered only once its
// name joins one of these lists.
void RegisterClassicTypes(engine::TypeRegistry& types) {
    types.Add<Car, Animal, BackgroundController, FlyBy>();
    types.Add<CarWaitingState, CarDeadlyState, CarFallingState, CarRunningState, CarDrawingState,
              CarWinningState, CarLoseState, CarEarnCoinState>();
    types.Add<DrawLineController, DrawLineHandler, DrawingHint, LineManager>();
    types.Add<Map, MapController, MapBuilder, AutoRotate, AutoMove, AutoFollow>();
    // BaseElement is absent because its TakeEffect is pure virtual, so no object of exactly that
    // type can exist.
    types.Add<classic::Coin, classic::ChestRoomKey, classic::Door, classic::FinishPoint, classic::TNT>();
    types.Add<classic::CameraController, camera::CameraView, SideScrollingViewCameraState,
              ThirdPersonPerspectiveCameraState>();
}

}  // namespace drivlo
