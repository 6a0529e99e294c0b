#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "template/tables/ftue_blueprint.h"
#include "template/tables/table_types.h"

namespace veyra {
namespace {

TEST(TemplateTables, TutorialStepsCarryTheirConditionsAsJson) {
    VeyraFTUERecord step;
    EXPECT_TRUE(step.GetRequireCondition().empty());
    step.RequireCondition =
        R"([{"RequireId":"level","ConditionDetail":"{\"Level\":3}"},{"RequireId":"coin"}])";
    const auto conditions = step.GetRequireCondition();
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0].ConditionDetail, R"({"Level":3})");
    EXPECT_EQ(conditions[1].RequireId, "coin");
}

}  // namespace
}  // namespace veyra
