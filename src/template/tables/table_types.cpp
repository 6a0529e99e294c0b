/*
 * Adds the template's table blueprints to a type registry in one call.
 */
#include "template/tables/table_types.h"

#include "template/tables/category_item_blueprint.h"
#include "template/tables/currency_blueprint.h"
#include "template/tables/daily_reward_blueprint.h"
#include "template/tables/ftue_blueprint.h"
#include "template/tables/item_blueprint.h"
#include "template/tables/level_blueprint.h"
#include "template/tables/misc_param_blueprint.h"
#include "template/tables/notification_blueprint.h"
#include "template/tables/shop_blueprint.h"

namespace veyra {

void RegisterTableTypes(engine::TypeRegistry& types) {
    // Record types are not listed, since each by-row blueprint already names its own as a template
    // argument. A new table needs its header included above and its blueprint added here; the
    // notification header supplies two.
    types.Add<VeyraCategoryItemBlueprint, VeyraCurrencyBlueprint, VeyraDailyRewardBlueprint,
              VeyraFTUEBlueprint, VeyraItemBlueprint, VeyraLevelBlueprint, VeyraMiscParamBlueprint,
              VeyraNotificationBlueprint, VeyraNotificationDataBlueprint, VeyraShopBlueprint>();
}

}  // namespace veyra
