#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/ordered_map.h"
#include "framework/user_data/local_data.h"
#include "template/quests/conditions/condition.h"

namespace veyra {

struct QuestRecord;

/// Flags, which a quest only gains until it is reset. Starting and showing are independent.
enum class QuestStatus {
    Started = 1,
    Shown = 2,
    Completed = 4,
    Collected = 8,

    NotCompleted = Started | Shown,
    NotCollected = NotCompleted | Completed,
    All = NotCollected | Collected,
};

constexpr QuestStatus operator|(QuestStatus a, QuestStatus b) {
    return static_cast<QuestStatus>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(QuestStatus status, QuestStatus flag) {
    return (status | flag) == status;
}

using ProgressList = std::vector<std::shared_ptr<ICondition::IProgress>>;

struct VeyraQuestProgress final : kivo::ILocalData {
    struct Quest {
        QuestStatus Status{};
        /// An entry for each condition of the row's list of the same name.
        ProgressList StartProgress;
        ProgressList ShowProgress;
        ProgressList CompleteProgress;
        ProgressList ResetProgress;

        Quest() = default;
        /// With nothing to wait for, it is started or shown already.
        explicit Quest(const QuestRecord& record);

        /// Whether every entry is of the kind that its condition makes.
        bool Fits(const QuestRecord& record) const;

        DESCRIBE(Quest, (), Status, StartProgress, ShowProgress, CompleteProgress, ResetProgress)
    };

    /// By quest id. Those of quests that have left the table stay.
    engine::OrderedMap<std::string, std::shared_ptr<Quest>> Storage;

    DESCRIBE(VeyraQuestProgress, (kivo::ILocalData), Storage)
};

}  // namespace veyra
