#include "template/veyra_installer.h"

#include "engine/device/device.h"
#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus_installer.h"
#include "services/ads/ad_service_installer.h"
#include "services/ads/config/third_parties_config.h"
#include "services/analytics/analytic_service_installer.h"
#include "services/remote_config/remote_config.h"
#include "services/remote_config/remote_config_installer.h"
#include "services/remote_config/remote_config_setting.h"
#include "template/ads/ad_view_signals.h"
#include "template/currency/flying_animation_controller.h"
#include "template/device/internet_service.h"
#include "template/effects/animation_helper.h"
#include "template/effects/vfx_spawn_service.h"
#include "template/features/feature_config.h"
#include "template/features/game_features_setting.h"
#include "template/inventory/game_asset_util.h"
#include "template/progress/level_signals.h"
#include "template/screens/button_experience_helper.h"
#include "template/screens/screen_show_services.h"
#include "template/screens/screen_types.h"
#include "template/sound/sound_services.h"
#include "template/state_machine/state.h"
#include "template/tables/table_types.h"
#include "template/toast/toast_controller.h"
#include "template/user_data/user_data_manager.h"
#include "template/user_data/user_data_types.h"
#include "template/user_data/veyra_local_data.h"

namespace veyra {
namespace {

using engine::ContainerBuilder;
using kivo::AsInterfacesAndSelf;

constexpr int kFrameRate = 60;

}  // namespace

void RegisterTemplateTypes(engine::TypeRegistry& types) {
    RegisterTableTypes(types);
    RegisterUserDataTypes(types);
    RegisterScreenTypes(types);
    types.Add<ToastController>();
}

void VeyraInstaller::RegisterVeyra(ContainerBuilder& builder, engine::Transform& root,
                                   const engine::Asset<engine::ObjectTemplate>& toast) {
    engine::System<engine::Device>().targetFrameRate = kFrameRate;
    builder.Register<VeyraAnimationHelper>();

    VeyraThirdPartyInstaller::RegisterVeyraThirdPartyServices(builder, root);
    VeyraLocalDataInstaller::RegisterVeyraLocalData(builder);
    VeyraServicesInstaller::RegisterVeyraServices(builder, root, toast);
    VeyraSignalInstaller::DeclareVeyraSignals(builder);
}

void VeyraThirdPartyInstaller::RegisterVeyraThirdPartyServices(ContainerBuilder& builder,
                                                               engine::Transform& root) {
    kivo::AdServiceInstaller::RegisterAdService(builder);
    kivo::AnalyticServiceInstaller::RegisterAnalyticService(builder, root);
    kivo::RemoteConfigInstaller::RegisterRemoteConfig(builder);

    kivo::RegisterResource<kivo::ThirdPartiesConfig>(builder, kivo::ThirdPartiesConfig::kResourcePath);
    kivo::RegisterResource<kivo::RemoteConfigSetting>(builder, kivo::RemoteConfigSetting::kResourcePath);
    kivo::RegisterResource<GameFeaturesSetting>(builder, GameFeaturesSetting::ResourcePath);
}

void VeyraLocalDataInstaller::RegisterVeyraLocalData(ContainerBuilder& builder) {
    for (const engine::Type* record : kivo::GetAllDerivedTypes<kivo::ILocalData>()) builder.Register(*record);
    for (const engine::Type* controller : kivo::GetAllDerivedTypes<IVeyraControllerData>()) {
        AsInterfacesAndSelf(builder.Register(*controller));
    }
    builder.Register<UserDataManager>();
}

void VeyraServicesInstaller::RegisterVeyraServices(ContainerBuilder& builder, engine::Transform& root,
                                                   const engine::Asset<engine::ObjectTemplate>& toast) {
    AsInterfacesAndSelf(builder.Register<VeyraFeatureConfig>());
    builder.Register<VeyraSoundServices>();
    builder.Register<InternetService>().AsImplementedInterfaces();
    builder.Register<VeyraScreenShowServices>().AsImplementedInterfaces();
    for (const engine::Type* hook : kivo::GetAllDerivedTypes<IVeyraScreenShow>()) {
        builder.Register(*hook).AsImplementedInterfaces();
    }
    AsInterfacesAndSelf(builder.Register<VeyraFlyingAnimationController>());
    builder.Register<GameAssetUtil>();
    builder.Register<VeyraVibrationService>().AsImplementedInterfaces();
    builder.Register<VeyraVFXSpawnService>();
    builder.RegisterComponentInNewTemplate<ToastController>([toast] { return toast.Get(); }, root);
    builder.Register<VeyraButtonExperienceHelper>().AsImplementedInterfaces();
}

void VeyraSignalInstaller::DeclareVeyraSignals(ContainerBuilder& builder) {
    kivo::SignalBusInstaller::DeclareSignal<
        TutorialCompletionSignal, OnNotEnoughCurrencySignal, OnUpdateCurrencySignal, OnUpdateItemDataSignal,
        OnFinishCurrencyAnimationSignal, PlayCurrencyAnimationSignal, LevelStartedSignal, LevelEndedSignal,
        LevelSkippedSignal, kivo::RemoteConfigFetchedSucceededSignal, VeyraOnUpdateBannerStateSignal,
        VeyraOnUpdateCollapMrecStateSignal, OnStateEnterSignal, OnStateExitSignal>(builder);
}

}  // namespace veyra
