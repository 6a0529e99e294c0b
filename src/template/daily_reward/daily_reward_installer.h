/*
 * Declares the two entry points that register the daily reward types and their view helpers.
 */
#pragma once

namespace engine {
class ContainerBuilder;
class TypeRegistry;
}  // namespace engine

namespace veyra {

void RegisterDailyRewardTypes(engine::TypeRegistry& types);

struct VeyraDailyRewardInstaller {
    static void RegisterVeyraDailyReward(engine::ContainerBuilder& builder);
};

}  // namespace veyra
