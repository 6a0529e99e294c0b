/*
 * Loads the shipped tables through the real reader and checks that ids used in one table exist in
 * the others, then checks how a tutorial row parses its conditions. Table types must be registered
 * before the framework starts.
 */
#include "framework/tables/blueprint_reader_manager.h"
#include "support/framework_test.h"
#include "template/tables/currency_blueprint.h"
#include "template/tables/daily_reward_blueprint.h"
#include "template/tables/ftue_blueprint.h"
#include "template/tables/item_blueprint.h"
#include "template/tables/shop_blueprint.h"
#include "template/tables/table_types.h"

namespace veyra {
namespace {

using TemplateTables = test::FrameworkTest;

TEST_F(TemplateTables, AllShipAndAgreeWithEachOther) {
    RegisterTableTypes(engine::Types());
    StartFramework();
    Await(Get<kivo::BlueprintReaderManager>().LoadBlueprint());
    // The fallback to the bundled resource is the one warning accepted; a different one, such as
    // for a bad row, fails the test.
    EXPECT_THAT(log.TakeWarnings(), testing::Each(testing::HasSubstr("Continue load from resource")));

    const auto& currencies = Get<VeyraCurrencyBlueprint>();
    const auto& items = Get<VeyraItemBlueprint>();
    for (const char* id : {"Coin", "ChestRoomKey", "Temp_ChestRoomKey"})
        EXPECT_TRUE(currencies.contains(id)) << id;
    for (const auto& [id, item] : items) EXPECT_TRUE(Get<VeyraShopBlueprint>().contains(id)) << id;
    for (const auto& [day, record] : Get<VeyraDailyRewardBlueprint>()) {
        EXPECT_FALSE(record.Reward.empty()) << day;
        // A reward id may name a currency or an item, so either table is enough.
        for (const auto& [id, reward] : record.Reward)
            EXPECT_TRUE(currencies.contains(id) || items.contains(id)) << id;
    }
}

TEST_F(TemplateTables, TutorialStepsCarryTheirConditionsAsJson) {
    VeyraFTUERecord step;
    EXPECT_TRUE(step.GetRequireCondition().empty());
    // ConditionDetail is JSON inside a JSON string. Parsing the list removes one level of escaping
    // and leaves {"Level":3} as text. The second entry has no detail at all and is still accepted.
    step.RequireCondition =
        R"([{"RequireId":"level","ConditionDetail":"{\"Level\":3}"},{"RequireId":"coin"}])";
    const auto conditions = step.GetRequireCondition();
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0].ConditionDetail, R"({"Level":3})");
    EXPECT_EQ(conditions[1].RequireId, "coin");
}

}  // namespace
}  // namespace veyra
