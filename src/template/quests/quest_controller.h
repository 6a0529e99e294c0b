#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/handle.h"
#include "template/quests/quest_blueprint.h"
#include "template/quests/quest_progress.h"

namespace engine {
class RectTransform;
}

namespace kivo {
class IDependencyContainer;
class SignalBus;
}  // namespace kivo

namespace veyra {

class VeyraInventoryDataController;
class VeyraQuestController;

/// The quest has just been started, shown or completed. Collecting and resetting are not announced.
struct QuestStatusChangedSignal {
    VeyraQuestController* QuestController = nullptr;
};

/// Drives one quest until it is reset. A condition has a handler only while its list matters, so a completion
/// condition counts from the moment the quest starts.
class VeyraQuestController final : public engine::Owner {
public:
    using Handlers = std::vector<std::shared_ptr<IConditionHandler>>;

    VeyraQuestController(kivo::IDependencyContainer& container, kivo::SignalBus& signalBus,
                         VeyraInventoryDataController& inventoryDataController)
        : container_(container), signalBus_(signalBus), inventory_(inventoryDataController) {}

    /// Set before Initialize; the progress must fit the record.
    QuestRecord Record;
    std::shared_ptr<VeyraQuestProgress::Quest> Progress;

    void Initialize();
    void Dispose();

    QuestStatus Status() const { return Progress->Status; }
    bool Has(QuestStatus flag) const { return HasFlag(Status(), flag); }

    /// Starts, shows and completes the quest, as far as its conditions allow.
    void UpdateStatus();
    /// Never while a reward is waiting.
    bool CanBeReset() const;
    /// Does nothing unless the reward is waiting. Currency flies from `startRect`, if there is one.
    void CollectReward(const engine::Handle<engine::RectTransform>& startRect = nullptr);

    /// None before the quest starts, or once it is collected or reset.
    Handlers GetCompleteProgressHandlers() const;
    Handlers GetAllProgressHandlers() const;
    /// What a bar shows, 0..1: how far the last completion condition has come.
    float CompletedShare() const;

    /// Goes to the quest's targets, one after the other.
    engine::Task<> HandleRedirect();

private:
    void AddHandlers(const ConditionList& conditions, const ProgressList& progresses);
    void RemoveHandlers(const ProgressList& progresses);
    bool IsSatisfied(const ProgressList& progresses) const;
    void Gain(QuestStatus flag) { Progress->Status = Status() | flag; }
    void Announce();

    kivo::IDependencyContainer& container_;
    kivo::SignalBus& signalBus_;
    VeyraInventoryDataController& inventory_;
    engine::OrderedMap<const ICondition::IProgress*, std::shared_ptr<IConditionHandler>> handlers_;

    DESCRIBE(VeyraQuestController, ())
};

using QuestPtr = std::shared_ptr<VeyraQuestController>;
using QuestList = std::vector<QuestPtr>;

}  // namespace veyra
