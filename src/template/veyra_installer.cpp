/*
 * Puts the template's types into the registry and its services into the container.
 * RegisterTemplateTypes has to run before RegisterVeyra, because several installers look up
 * registered types by base class while they register, and bind only what is there by then.
 * RegisterVeyra calls the feature installers one after another, and that sequence also sets the
 * order of initialisation. What is not ready yet, such as a tracker's routing or the toast's
 * template, is passed as a callback for the container to run later.
 */
#include "template/veyra_installer.h"

#include "engine/device/device.h"
#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus_installer.h"
#include "services/ads/ad_service_installer.h"
#include "services/ads/config/third_parties_config.h"
#include "services/analytics/adjust/adjust_tracker.h"
#include "services/analytics/analytic_service_installer.h"
#include "services/analytics/bytebrew/byte_brew_tracker.h"
#include "services/analytics/facebook/facebook_sdk_service.h"
#include "services/analytics/firebase/firebase_analytic_tracker.h"
#include "services/remote_config/remote_config.h"
#include "services/remote_config/remote_config_installer.h"
#include "services/remote_config/remote_config_setting.h"
#include "template/ads/ad_view_signals.h"
#include "template/ads/ads_installer.h"
#include "template/ads/break_ads_popup.h"
#include "template/ads/handle_sound_when_open_ads.h"
#include "template/ads/lock_input_service.h"
#include "template/analytics/palem_analytic_event_factory.h"
#include "template/collection/collection_item.h"
#include "template/collection/collection_types.h"
#include "template/creative/creative_installer.h"
#include "template/creative/creative_signals.h"
#include "template/currency/flying_animation_controller.h"
#include "template/daily_reward/daily_reward_installer.h"
#include "template/daily_reward/daily_reward_service.h"
#include "template/deep_links/deep_link_service.h"
#include "template/device/internet_service.h"
#include "template/effects/animation_helper.h"
#include "template/effects/auto_size_box_collider.h"
#include "template/effects/vfx_spawn_service.h"
#include "template/features/feature_config.h"
#include "template/features/game_features_setting.h"
#include "template/flags/country_flags.h"
#include "template/flags/flags_demo.h"
#include "template/highlight/highlight_installer.h"
#include "template/inventory/game_asset_util.h"
#include "template/notifications/local_notification_service.h"
#include "template/notifications/notification_mapping_helper.h"
#include "template/permissions/permission_service.h"
#include "template/popups/popup_types.h"
#include "template/progress/level_signals.h"
#include "template/quests/quest_installer.h"
#include "template/racing/racing_installer.h"
#include "template/rating/store_rating.h"
#include "template/screens/button_experience_helper.h"
#include "template/screens/screen_show_services.h"
#include "template/screens/screen_types.h"
#include "template/sound/sound_services.h"
#include "template/state_machine/state.h"
#include "template/tables/table_types.h"
#include "template/toast/toast_controller.h"
#include "template/tutorial/ftue_signals.h"
#include "template/user_data/user_data_manager.h"
#include "template/user_data/user_data_types.h"
#include "template/user_data/veyra_local_data.h"

namespace veyra {
namespace {

using engine::ContainerBuilder;
using kivo::AsInterfacesAndSelf;

using Routing = kivo::AnalyticsEventCustomizationConfig;

constexpr int kFrameRate = 60;

/// The routing is asked for only when the tracker is made, so the game may register its own after us.
template <class Tracker>
void RegisterTracker(ContainerBuilder& builder, Routing (*routing)(engine::Container&)) {
    // The tracker receives its routing as an extra argument, in a list of one. The callback copies
    // the routing into an object of its own, so the tracker does not share the one in the
    // container.
    builder.Register<Tracker>().AsImplementedInterfaces().WithArguments(
        [routing](engine::Container& container) {
            return std::vector{engine::InstanceOf(std::make_shared<Routing>(routing(container)))};
        });
}

// These lambdas capture nothing, which lets them convert to the plain function pointer that
// RegisterTracker takes; one with a capture would not compile.
void RegisterTrackers(ContainerBuilder& builder) {
    RegisterTracker<kivo::FirebaseAnalyticTracker>(builder, [](engine::Container& container) {
        return container.Resolve<IAnalyticEventFactory>().FireBaseAnalyticsEventCustomizationConfig();
    });
    RegisterTracker<kivo::ByteBrewTracker>(builder, [](engine::Container& container) {
        return container.Resolve<IAnalyticEventFactory>().ByteBrewAnalyticsEventCustomizationConfig();
    });
    RegisterTracker<kivo::AdjustTracker>(builder, [](engine::Container& container) {
        // The game may have registered no routing, in which case the tracker gets a default one
        // instead of failing.
        const Routing* registered = container.TryResolve<Routing>();
        return registered ? *registered : Routing{};
    });
    AsInterfacesAndSelf(builder.Register<kivo::FacebookSDKService>());
}

}  // namespace

void RegisterTemplateTypes(engine::TypeRegistry& types) {
    RegisterTableTypes(types);
    RegisterUserDataTypes(types);
    RegisterScreenTypes(types);
    RegisterAdTypes(types);
    RegisterCollectionTypes(types);
    RegisterDailyRewardTypes(types);
    RegisterPopupTypes(types);
    RegisterQuestTypes(types);
    RegisterHighlightTypes(types);
    RegisterRacingTypes(types);
    RegisterCreativeTypes(types);
    types.Add<ToastController, CountryFlags, Demo, VeyraAutoSizeBox2DColliderWithRectTransform,
              PalemAnalyticEventFactory>();
}

void VeyraInstaller::RegisterVeyra(ContainerBuilder& builder, engine::Transform& root,
                                   const engine::Asset<engine::ObjectTemplate>& toast) {
    // Takes effect as soon as registration runs, not when some service is first made.
    engine::System<engine::Device>().targetFrameRate = kFrameRate;
    builder.Register<VeyraAnimationHelper>();
    builder.Register<VeyraCollectionItemViewHelper>();
    kivo::RegisterFromDerivedType<BreakAdsViewHelper>(builder);

    VeyraAdsInstaller::RegisterVeyraAdsService(builder);
    VeyraThirdPartyInstaller::RegisterVeyraThirdPartyServices(builder, root);
    // The record controllers come after the ad and third-party services and before the services
    // below, and are initialised in that place.
    VeyraLocalDataInstaller::RegisterVeyraLocalData(builder);
    VeyraServicesInstaller::RegisterVeyraServices(builder, root, toast);
    VeyraDailyRewardInstaller::RegisterVeyraDailyReward(builder);
    NotificationServiceInstaller::RegisterNotificationService(builder);
    StoreRatingServiceInstaller::RegisterStoreRatingService(builder);
    PermissionServiceInstaller::RegisterPermissionService(builder);
    DeepLinkServiceInstaller::RegisterDeepLinkService(builder);
    VeyraSignalInstaller::DeclareVeyraSignals(builder);
    OrvantaCheatInstaller::RegisterCheatView(builder);

    // These two come last, so they are initialised after the services that the installers above
    // bind.
    AsInterfacesAndSelf(builder.Register<LockInputService>());
    AsInterfacesAndSelf(builder.Register<VeyraDailyRewardService>());
}

void VeyraThirdPartyInstaller::RegisterVeyraThirdPartyServices(ContainerBuilder& builder,
                                                               engine::Transform& root) {
    kivo::AdServiceInstaller::RegisterAdService(builder);
    kivo::AnalyticServiceInstaller::RegisterAnalyticService(builder, root);
    kivo::RemoteConfigInstaller::RegisterRemoteConfig(builder);

    kivo::RegisterResource<kivo::ThirdPartiesConfig>(builder, kivo::ThirdPartiesConfig::kResourcePath);
    kivo::RegisterResource<kivo::RemoteConfigSetting>(builder, kivo::RemoteConfigSetting::kResourcePath);
    kivo::RegisterResource<GameFeaturesSetting>(builder, GameFeaturesSetting::ResourcePath);
    // The factory is looked up by its interface, so this line does not change with the class. The
    // lookup runs at once, so the class must be in the registry by now. The Firebase and ByteBrew
    // trackers resolve the factory through the interface bound here.
    builder.Register(kivo::GetSingleDerivedType(engine::TypeOf<IAnalyticEventFactory>()))
        .AsImplementedInterfaces();
    RegisterTrackers(builder);
}

void VeyraLocalDataInstaller::RegisterVeyraLocalData(ContainerBuilder& builder) {
    // A record is bound to its own class only. UserDataManager resolves it by its type id and
    // copies the stored values into that object.
    for (const engine::Type* record : kivo::GetAllDerivedTypes<kivo::ILocalData>()) builder.Register(*record);
    for (const engine::Type* controller : kivo::GetAllDerivedTypes<IVeyraControllerData>()) {
        // A controller needs both bindings. Its own class is what ControllerType names when
        // UserDataManager resolves it, and its interfaces bring the lifecycle calls, in which it
        // can subscribe before the loaded signal is fired.
        AsInterfacesAndSelf(builder.Register(*controller));
    }
    // Gets no lifecycle call, so loading starts only when some code resolves the manager and calls
    // LoadUserData.
    builder.Register<UserDataManager>();
}

void VeyraServicesInstaller::RegisterVeyraServices(ContainerBuilder& builder, engine::Transform& root,
                                                   const engine::Asset<engine::ObjectTemplate>& toast) {
    AsInterfacesAndSelf(builder.Register<VeyraFeatureConfig>());
    // Bound to its class only, like the other bare registrations in this method, so it is neither
    // initialised nor ticked by the container.
    builder.Register<VeyraSoundServices>();
    builder.Register<InternetService>().AsImplementedInterfaces();
    builder.Register<VeyraScreenShowServices>().AsImplementedInterfaces();
    // A new hook needs only to be a registered type, with no line added here. With none
    // registered, the loop binds nothing.
    for (const engine::Type* hook : kivo::GetAllDerivedTypes<IVeyraScreenShow>()) {
        builder.Register(*hook).AsImplementedInterfaces();
    }
    AsInterfacesAndSelf(builder.Register<VeyraFlyingAnimationController>());
    builder.Register<GameAssetUtil>();
    builder.Register<VeyraVibrationService>().AsImplementedInterfaces();
    builder.Register<VeyraHandleSoundWhenOpenAdsServices>();
    builder.Register<VeyraVFXSpawnService>();
    // The template is fetched by a callback, when the container asks for it. The asset handle is
    // captured by copy, because the parameter is a reference that need not outlive this call. The
    // toast object goes under the root.
    builder.RegisterComponentInNewTemplate<ToastController>([toast] { return toast.Get(); }, root);
    builder.Register<VeyraButtonExperienceHelper>().AsImplementedInterfaces();
}

void NotificationServiceInstaller::RegisterNotificationService(ContainerBuilder& builder) {
    // Reachable through its interfaces alone, so callers do not depend on the platform's class;
    // the helper below is bound the other way round.
    builder.Register<AndroidLocalNotificationService>().AsImplementedInterfaces();
    builder.Register<NotificationMappingHelper>();
}

void StoreRatingServiceInstaller::RegisterStoreRatingService(ContainerBuilder& builder) {
    builder.Register<DummyStoreRatingService>().AsImplementedInterfaces();
    builder.Register<VeyraStoreRatingHandler>();
}

void PermissionServiceInstaller::RegisterPermissionService(ContainerBuilder& builder) {
    builder.Register<AndroidPermissionService>().AsImplementedInterfaces();
    // The permission signals are declared beside their service and not in VeyraSignalInstaller, so
    // adding one there too would declare it twice.
    kivo::SignalBusInstaller::DeclareSignal<OnRequestPermissionStartSignal,
                                            OnRequestPermissionCompleteSignal>(builder);
}

void DeepLinkServiceInstaller::RegisterDeepLinkService(ContainerBuilder& builder) {
    builder.Register<DeepLinkService>().AsImplementedInterfaces();
    // As with permissions, the feature declares its own signal.
    kivo::SignalBusInstaller::DeclareSignal<OnDeepLinkActiveSignal>(builder);
}

// The tutorial depends on several of these. VeyraFTUESystem subscribes to the trigger,
// button-click and action signals and fires the unlock-popup one, while the step handler listens
// for the remote-configuration signal, which is a framework type but is declared here all the
// same.
void VeyraSignalInstaller::DeclareVeyraSignals(ContainerBuilder& builder) {
    kivo::SignalBusInstaller::DeclareSignal<
        TutorialCompletionSignal, FTUEButtonClickSignal, FTUEDoActionSignal, FTUETriggerSignal,
        FTUEShowTooltipSignal, FTUEShowUnlockPopupSignal, OnNotEnoughCurrencySignal, OnUpdateCurrencySignal,
        OnUpdateItemDataSignal, OnFinishCurrencyAnimationSignal, PlayCurrencyAnimationSignal,
        LevelStartedSignal, LevelEndedSignal, LevelSkippedSignal, kivo::RemoteConfigFetchedSucceededSignal,
        VeyraOnUpdateBannerStateSignal, VeyraOnUpdateCollapMrecStateSignal, OnStateEnterSignal,
        OnStateExitSignal, ChangeLevelCreativeSignal>(builder);
}

}  // namespace veyra
