/*
 * Prepares the framework for use in two parts: one makes its types known to the type registry, the
 * other fills a container builder with its services. The second also loads the configuration asset
 * and applies its sorting layers to the interface at once, so it does more than describe
 * registrations. Types have to be registered before an asset that names them is read.
 */
#include "framework/fundara_installer.h"

#include "engine/ui/interface.h"
#include "framework/application/application_services_installer.h"
#include "framework/application/detect_rotate_orientation.h"
#include "framework/application/game_version.h"
#include "framework/assets/game_assets.h"
#include "framework/audio/audio_service.h"
#include "framework/config/analytic_config.h"
#include "framework/config/kivo_config.h"
#include "framework/injection/container_adapter.h"
#include "framework/injection/container_extensions.h"
#include "framework/injection/container_wrapper.h"
#include "framework/injection/scene_scope.h"
#include "framework/logging/log_service.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/pool/startup_pool.h"
#include "framework/screens/load_image_helper.h"
#include "framework/screens/screen_manager_installer.h"
#include "framework/signals/signal_bus_installer.h"
#include "framework/tables/blueprints_installer.h"
#include "framework/timeline/timeline_types.h"
#include "framework/user_data/handle_local_user_data_services.h"
#include "framework/user_data/sound_setting.h"

namespace kivo {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types
        .Add<SceneScope, DetectRotateOrientation, GameInfoComponent, SoundSetting, ObjectPool, StartupPool>();
    // A block in the KivoConfig asset needs its class registered, so this has to happen before
    // `RegisterFundara` loads an asset that contains one.
    types.Add<AnalyticConfig>();
    RegisterBlueprintTypes(types);
    RegisterTimelineTypes(types);
    RegisterScreenTypes(types);
}

void FundaraInstaller::RegisterFundara(engine::ContainerBuilder& builder, engine::Transform& root) {
    // These two ask for the scoped lifespan explicitly; the other direct registrations in this
    // function take the default of `Register`.
    builder.Register<ContainerWrapper>(engine::Lifespan::Scoped).AsImplementedInterfaces();
    builder.Register<ContainerAdapter>(engine::Lifespan::Scoped).AsImplementedInterfaces();
    SignalBusInstaller::RegisterSignalBus(builder);
    BlueprintsInstaller::RegisterBlueprints(builder);
    ScreenManagerInstaller::RegisterScreenManager(builder);
    ApplicationServicesInstaller::RegisterApplicationServices(builder, root);
    GameQueueActionInstaller::RegisterGameQueueActionService(builder);
    // Loaded here and not left to the container, because the next statement already needs its
    // contents.
    const auto config = RequireResource<KivoConfig>(KivoConfig::kResourcePath);
    // Replaces the interface's whole list, which runs from the back to the front.
    engine::System<engine::Interface>().sortingLayers = config->SortingLayers();
    // Registers the object already loaded, so that consumers get the same configuration the layers
    // came from.
    builder.RegisterInstance(config);
    builder.Register<GameAssets>().AsImplementedInterfaces();
    // Registered without its interfaces, unlike its neighbours, so it is asked for by its own
    // class; `LoadImageHelper` below is too.
    builder.Register<ObjectPoolManager>();
    builder.Register<AudioService>().AsImplementedInterfaces();
    builder.Register<LogService>().AsImplementedInterfaces();
    builder.Register<HandleLocalUserDataServices>().AsImplementedInterfaces();
    builder.Register<LoadImageHelper>();
    SignalBusInstaller::DeclareSignal<UserDataLoadedSignal>(builder);
}

}  // namespace kivo
