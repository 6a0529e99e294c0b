#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/tables/blueprint_reader_by_row.h"
#include "template/quests/conditions/condition.h"
#include "template/quests/redirect_target.h"
#include "template/quests/reward.h"

namespace veyra {

using ConditionList = std::vector<std::shared_ptr<ICondition>>;

/// One quest. In the table a list's items are parted by ';', and an object is its short name, a colon and its
/// JSON: `ReachLevel:{"Level":5}`. The short name is the class's, less "Reward", "Condition" or
/// "RedirectTarget".
struct QuestRecord {
    /// The quests of the popup's chest strip have this tag.
    static constexpr const char* kChestTag = "Chest";

    std::string Id;
    std::string Name;
    std::string Description;
    std::string Image;
    /// An empty cell is one empty tag.
    std::set<std::string> Tags;
    std::vector<std::shared_ptr<IReward>> Rewards;
    ConditionList StartConditions;
    ConditionList ShowConditions;
    ConditionList CompleteConditions;
    ConditionList ResetConditions;
    std::vector<std::shared_ptr<IRedirectTarget>> Target;

    bool HasTag(const std::string& tag) const { return Tags.contains(tag); }
    /// For the views that have room for one. Throws unless there is exactly one.
    const IReward& SingleReward() const;

    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"Id"}; }

    DESCRIBE(QuestRecord, (), Id, Name, Description, Image, Tags, Rewards, StartConditions, ShowConditions,
             CompleteConditions, ResetConditions, Target)
};

struct VeyraQuestBlueprint : kivo::GenericBlueprintReaderByRow<std::string, QuestRecord> {
    static auto Attributes() { return kivo::BlueprintReaderAttribute{"VeyraQuest"}; }

    /// Throws if two registered classes have the same short name.
    VeyraQuestBlueprint();

    DESCRIBE(VeyraQuestBlueprint, (GenericBlueprintReaderByRow))
};

}  // namespace veyra
