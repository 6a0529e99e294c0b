/*
 * Starts the game in an engine that is already up. It installs the clients for outside services,
 * registers the types, creates the root scope and then loads the first scene. The order matters:
 * the templates are made of registered types, and the scene relies on services that the root scope
 * holds.
 */
#include "game/app/start_game.h"

#include "engine/assets/asset_database.h"
#include "engine/core/type_of.h"
#include "engine/scene/world.h"
#include "framework/fundara_installer.h"
#include "game/app/game_lifetime_scope.h"
#include "game/app/game_records.h"
#include "game/app/main_scene_installer.h"
#include "game/car_park/car_park_types.h"
#include "game/classic/classic_types.h"
#include "game/screens/screen_types.h"
#include "sdk/stand_ins.h"
#include "services/service_types.h"
#include "template/veyra_installer.h"

namespace drivlo {
namespace {

// Both constants are asset names and must match templates in the asset folders.
constexpr std::string_view kRootScope = "GameLifetimeScope";
constexpr std::string_view kFirstScene = "0.LoadingScene";

void RegisterGameTypes(engine::TypeRegistry& types) {
    kivo::RegisterFrameworkTypes(types);
    kivo::RegisterServiceTypes(types);
    veyra::RegisterTemplateTypes(types);
    // These three have no group function of their own, so they are added directly.
    types.Add<GameLifetimeScope, MainSceneInstaller, UserLocalData>();
    RegisterCarParkTypes(types);
    RegisterClassicTypes(types);
    RegisterGameScreenTypes(types);
}

}  // namespace

void StartGame() {
    sdk::InstallStandIns();
    RegisterGameTypes(engine::Types());
    // The loaded template is dereferenced at once, so it has to be among the assets. The same goes
    // for the first scene.
    engine::Instantiate(*engine::Assets().Load<engine::ObjectTemplate>(kRootScope));
    engine::GetWorld().LoadSceneNow(*engine::Assets().Load<engine::ObjectTemplate>(kFirstScene));
}

}  // namespace drivlo
