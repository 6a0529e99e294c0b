#pragma once

#include <string>
#include <vector>

#include "framework/tables/blueprint_reader_by_row.h"

namespace veyra {

/// A further condition on a tutorial step.
struct RequireCondition {
    std::string RequireId;
    std::string ConditionDetail;

    DESCRIBE(RequireCondition, (), RequireId, ConditionDetail)
};

/// One tutorial step.
struct VeyraFTUERecord {
    std::string Id;
    /// The step starts by itself when `ScreenLocation` is shown.
    bool EnableTrigger = false;
    std::string NextStepId;
    /// Completed together with this step.
    std::vector<std::string> PreviousSteps;
    /// A presenter's class name.
    std::string ScreenLocation;
    /// All must be complete before this step can start.
    std::vector<std::string> RequireTriggerComplete;
    /// A JSON array; see `GetRequireCondition`.
    std::string RequireCondition;
    std::string HighLightPath;
    bool ButtonCanClick = false;
    float Radius = 0;
    std::string HandAnchor;
    engine::Vec3 HandRotation;
    engine::Vec2 HandSizeDelta;
    engine::OrderedMap<std::string, int> BonusOnStart;
    std::string TooltipText;
    /// When above 0, the step's action follows by itself after that many seconds.
    float TooltipDuration = 0;
    bool HideOnComplete = false;
    /// Shows the unlock popup for `ItemId` first, passing it the two names below.
    bool ShowUnlockPopup = false;
    std::string ItemId;
    std::string NextScreenName;
    std::string DestinationName;

    /// None for an empty cell. Throws `FormatError` for bad JSON.
    std::vector<veyra::RequireCondition> GetRequireCondition() const;

    DESCRIBE(VeyraFTUERecord, (), Id, EnableTrigger, NextStepId, PreviousSteps, ScreenLocation,
             RequireTriggerComplete, RequireCondition, HighLightPath, ButtonCanClick, Radius, HandAnchor,
             HandRotation, HandSizeDelta, BonusOnStart, TooltipText, TooltipDuration, HideOnComplete,
             ShowUnlockPopup, ItemId, NextScreenName, DestinationName)
};

struct VeyraFTUEBlueprint : kivo::GenericBlueprintReaderByRow<std::string, VeyraFTUERecord> {
    static auto Attributes() {
        return std::tuple(kivo::BlueprintReaderAttribute{"VeyraFTUE", true},
                          kivo::CsvHeaderKeyAttribute{"Id"});
    }
    DESCRIBE(VeyraFTUEBlueprint, (GenericBlueprintReaderByRow))
};

}  // namespace veyra
