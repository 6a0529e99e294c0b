/*
 * Registers the screen system with a container: the scene director, the screen manager, the
 * signals that presenters announce themselves with, and the services of the game action queue.
 * Component and view classes go into a separate type registry instead. InitScreenManually puts its
 * work off until the container is built, and then reaches the manager only through the signal bus.
 */
#include "framework/screens/screen_manager_installer.h"

#include "framework/injection/container_extensions.h"
#include "framework/screens/behaviours/animation_button.h"
#include "framework/screens/behaviours/camera_stacker.h"
#include "framework/screens/behaviours/layout_elements.h"
#include "framework/screens/behaviours/mech_sfx.h"
#include "framework/screens/behaviours/screen_fitting.h"
#include "framework/screens/items/base_ui_item_presenter.h"
#include "framework/screens/notice/notification_popup.h"
#include "framework/screens/queue/game_queue_action_context.h"
#include "framework/screens/scene_director.h"
#include "framework/screens/ui_screen_transition.h"
#include "framework/signals/signal_bus_installer.h"
#include "framework/time/auto_cooldown_timer.h"

namespace kivo {

void RegisterScreenTypes(engine::TypeRegistry& types) {
    types.Add<RootUICanvas, BaseView, UIScreenTransition, TViewComponent, NotificationPopupUIView>();
    types.Add<AnimationButton, BaseMechSFX, MechButton, MechPointerEvent, RotateUIFollowOrientation,
              FollowLayoutElementPreferredSize, TextLayoutElement, ScaleScreenRatio, SafeArea,
              NonDrawingGraphic, CameraStacker>();
}

void ScreenManagerInstaller::RegisterScreenManager(engine::ContainerBuilder& builder) {
    builder.Register<SceneDirector>();
    builder.Register<ScreenManager>().AsImplementedInterfaces();
    // Covers each signal that ScreenPresenterCore and InitScreenManually fire. One that either of
    // them newly announces belongs in this list too.
    SignalBusInstaller::DeclareSignal<StartLoadingNewSceneSignal, FinishLoadingNewSceneSignal,
                                      ScreenCloseSignal, ScreenShowSignal, ScreenHideSignal,
                                      ManualInitScreenSignal, ScreenSelfDestroyedSignal, PopupShowedSignal,
                                      PopupHiddenSignal, PopupBlurBgShowedSignal>(builder);
    // Transient, so each resolve makes a new timer and no two users share its state.
    builder.Register<AutoCooldownTimer>(engine::Lifespan::Transient);
}

void GameQueueActionInstaller::RegisterGameQueueActionService(engine::ContainerBuilder& builder) {
    AsInterfacesAndSelf(builder.Register<GameQueueActionServices>());
    builder.Register<GameQueueActionContext>();
}

void InitScreenManually(engine::ContainerBuilder& builder, const engine::Type& presenterType,
                        bool autoBindData) {
    // The type is captured by reference and first read when the container is built, after this
    // function has returned, so the caller's Type must live until then. The flag is copied.
    builder.RegisterBuildCallback([&presenterType, autoBindData](engine::Container& container) {
        auto& signalBus = container.Resolve<SignalBus>();
        signalBus.Fire(ManualInitScreenSignal{container.Instantiate(presenterType).As<IScreenPresenter>(),
                                              autoBindData});
    });
}

}  // namespace kivo
