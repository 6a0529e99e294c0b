/*
 * Makes the daily reward screen known to the engine's type registry and puts its replaceable
 * helpers into the container.
 */
#include "template/daily_reward/daily_reward_installer.h"

#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "framework/injection/container_extensions.h"
#include "template/daily_reward/daily_reward_popup.h"

namespace veyra {

void RegisterDailyRewardTypes(engine::TypeRegistry& types) {
    types.Add<VeyraDailyRewardPopupView, VeyraDailyRewardPackView, VeyraDailyRewardPackAdapter,
              VeyraDailyRewardItemView, VeyraDailyRewardItemAdapter>();
    types.Add<VeyraDailyRewardPopupPresenter>();
}

// The item and pack presenters and the popup receive these helpers through their constructors, so
// a subclass registered by the game changes how they look without touching them.
void VeyraDailyRewardInstaller::RegisterVeyraDailyReward(engine::ContainerBuilder& builder) {
    kivo::RegisterFromDerivedType<VeyraDailyRewardItemViewHelper>(builder);
    kivo::RegisterFromDerivedType<VeyraDailyRewardPackViewHelper>(builder);
    kivo::RegisterFromDerivedType<DailyRewardAnimationHelper>(builder);
}

}  // namespace veyra
