#pragma once

#include "framework/injection/lifecycle.h"
#include "template/quests/quest_controller.h"

namespace veyra {

/// Keeps a controller for each row of the quest table, and replaces it when the quest is reset.
class VeyraQuestManager final : public kivo::IInitializable, public kivo::ITickable, public engine::Owner {
public:
    VeyraQuestManager(kivo::IDependencyContainer& container, kivo::SignalBus& signalBus,
                      const VeyraQuestBlueprint& questBlueprint, VeyraQuestProgress& questProgress)
        : container_(container),
          signalBus_(signalBus),
          blueprint_(questBlueprint),
          progress_(questProgress) {}

    /// Has the quests created once the tables and the records have both loaded.
    void Initialize() override;
    void Tick() override;

    /// Throws a NotFoundError for an id without one.
    const QuestPtr& GetController(const std::string& id) const { return controllers_.at(id); }
    /// In the table's order.
    QuestList GetAllControllers() const;

private:
    void CreateQuestsOnceLoaded();
    void CreateQuest(const QuestRecord& record);
    std::shared_ptr<VeyraQuestProgress::Quest> ProgressOf(const QuestRecord& record);

    kivo::IDependencyContainer& container_;
    kivo::SignalBus& signalBus_;
    const VeyraQuestBlueprint& blueprint_;
    VeyraQuestProgress& progress_;
    engine::OrderedMap<std::string, QuestPtr> controllers_;
    bool areTablesLoaded_ = false;
    bool areRecordsLoaded_ = false;

    DESCRIBE(VeyraQuestManager, (kivo::IInitializable, kivo::ITickable))
};

}  // namespace veyra
