/*
 * Lists the template's records and controllers in the type registry. The installer finds both by
 * base class among the registered types, and UserDataManager asks for stored values by the same
 * lookup, so a record left out here would be neither bound nor loaded through them.
 */
#include "template/user_data/user_data_types.h"

#include "engine/core/type_of.h"
#include "template/ads/ads_controller.h"
#include "template/daily_reward/daily_reward_controller.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/ftue_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/session/common_controller.h"
#include "template/session/game_session_data_controller.h"
#include "template/settings/setting_data_controller.h"

namespace veyra {

void RegisterUserDataTypes(engine::TypeRegistry& types) {
    types.Add<VeyraUserLevelData, VeyraInventoryData, VeyraDailyRewardData, VeyraAdsData,
              VeyraUserSettingData, VeyraGameSessionData, VeyraCommonData, VeyraFTUEData>();
    types.Add<VeyraLevelDataController, VeyraInventoryDataController, VeyraDailyRewardController,
              VeyraAdsController, VeyraSettingDataController, VeyraGameSessionDataController,
              VeyraCommonController>();
}

}  // namespace veyra
