/*
 * Turns the JSON text of a step's `RequireCondition` cell into a list, which stays empty when the
 * cell holds only whitespace.
 */
#include "template/tables/ftue_blueprint.h"

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace veyra {

std::vector<RequireCondition> VeyraFTUERecord::GetRequireCondition() const {
    std::vector<veyra::RequireCondition> conditions;
    if (!engine::Trim(RequireCondition).empty())
        engine::ReadJsonText(engine::RefTo(conditions), RequireCondition);
    return conditions;
}

}  // namespace veyra
