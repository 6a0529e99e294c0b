/*
 * Registers the quest classes with the type registry and, separately, the manager and the signals
 * with the container. The blueprint finds its reward, condition and target classes through the
 * registry, so RegisterQuestTypes must run before a blueprint is constructed.
 */
#include "template/quests/quest_installer.h"

#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus_installer.h"
#include "template/quests/conditions/base_condition.h"
#include "template/quests/popup/quest_popup.h"
#include "template/quests/quest_manager.h"
#include "template/quests/quest_notification_view.h"

namespace veyra {

void RegisterQuestTypes(engine::TypeRegistry& types) {
    types.Add<VeyraQuestBlueprint, VeyraQuestProgress, CurrencyReward>();
    RegisterGameConditions(types);
    RegisterTimeConditions(types);
    RegisterRedirectTargets(types);
    types.Add<VeyraQuestPopupPresenter, VeyraQuestPopupView, VeyraQuestPopupTabButton, VeyraQuestListView,
              VeyraQuestListItemAdapter, VeyraQuestListItemView, VeyraQuestChestView, VeyraQuestChestItemView,
              VeyraQuestNotificationView>();
}

void VeyraQuestInstaller::RegisterQuestManager(engine::ContainerBuilder& builder) {
    // The interfaces let it be initialized and ticked, and its own type lets the popup ask for it.
    kivo::AsInterfacesAndSelf(builder.Register<VeyraQuestManager>());
    kivo::SignalBusInstaller::DeclareSignal<QuestStatusChangedSignal, ClaimAllQuestSignal>(builder);
}

}  // namespace veyra
