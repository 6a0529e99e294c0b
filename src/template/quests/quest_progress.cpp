/*
 * Builds the progress of a quest from the conditions in its table row, and tells whether stored
 * progress still matches that row. Both go through SetUp, so a stored list is measured against
 * just what a new quest would get.
 */
#include "template/quests/quest_progress.h"

#include <algorithm>

#include "template/quests/quest_blueprint.h"

namespace veyra {
namespace {

ProgressList SetUp(const ConditionList& conditions) {
    ProgressList list;
    for (const auto& condition : conditions) list.push_back(condition->SetupProgress());
    return list;
}

// Lists of different length do not fit, nor does one with a null entry. Kinds are compared by the
// address of their type object, so order counts but the progress made does not.
bool ListFits(const ProgressList& stored, const ConditionList& conditions) {
    return std::ranges::equal(stored, SetUp(conditions), [](const auto& entry, const auto& fresh) {
        return entry && &entry->HandlerType() == &fresh->HandlerType();
    });
}

}  // namespace

VeyraQuestProgress::Quest::Quest(const QuestRecord& record)
    : StartProgress(SetUp(record.StartConditions)),
      ShowProgress(SetUp(record.ShowConditions)),
      CompleteProgress(SetUp(record.CompleteConditions)),
      ResetProgress(SetUp(record.ResetConditions)) {
    // With both lists empty the status becomes 1 | 2 = 3, which is NotCompleted.
    if (StartProgress.empty()) Status = Status | QuestStatus::Started;
    if (ShowProgress.empty()) Status = Status | QuestStatus::Shown;
}

bool VeyraQuestProgress::Quest::Fits(const QuestRecord& record) const {
    return ListFits(StartProgress, record.StartConditions) && ListFits(ShowProgress, record.ShowConditions) &&
           ListFits(CompleteProgress, record.CompleteConditions) &&
           ListFits(ResetProgress, record.ResetConditions);
}

}  // namespace veyra
