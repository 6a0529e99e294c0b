/*
 * Creates a controller for each table row once tables and records have loaded, then resets and
 * updates the quests at each tick. A controller shares its progress object with the storage, so
 * what it changes there is what the storage holds.
 */
#include "template/quests/quest_manager.h"

#include "engine/core/console.h"
#include "framework/injection/dependency_container.h"
#include "framework/signals/signal_bus.h"
#include "framework/tables/blueprint_signals.h"

namespace veyra {

void VeyraQuestManager::Initialize() {
    // The two signals may come in either order. The flag is a member, so the reference stays valid
    // after this method returns.
    const auto setting = [this](bool& isLoaded) {
        return [this, &isLoaded] {
            isLoaded = true;
            CreateQuestsOnceLoaded();
        };
    };
    signalBus_.Subscribe<kivo::LoadBlueprintDataSucceedSignal>({this, setting(areTablesLoaded_)});
    signalBus_.Subscribe<kivo::UserDataLoadedSignal>({this, setting(areRecordsLoaded_)});
}

void VeyraQuestManager::Tick() {
    // Works on a copy of the list, which keeps the old controller and its record alive while
    // CreateQuest replaces it in the map.
    for (const QuestPtr& quest : GetAllControllers()) {
        if (!quest->CanBeReset()) continue;
        quest->Dispose();
        // Must come before CreateQuest, which would otherwise find the old progress and its
        // collected status again.
        progress_.Storage.erase(quest->Record.Id);
        CreateQuest(quest->Record);
    }
    for (const auto& [id, quest] : controllers_) quest->UpdateStatus();
}

QuestList VeyraQuestManager::GetAllControllers() const {
    QuestList quests;
    quests.reserve(controllers_.size());
    for (const auto& [id, quest] : controllers_) quests.push_back(quest);
    return quests;
}

void VeyraQuestManager::CreateQuestsOnceLoaded() {
    if (!areTablesLoaded_ || !areRecordsLoaded_) return;
    // This runs within the game's loading, which a bad row must not end.
    engine::LogFailureOf([this] {
        for (const auto& [id, record] : blueprint_) {
            // Leaves running quests alone if a loading signal comes again.
            if (!controllers_.contains(id)) CreateQuest(record);
        }
    });
}

void VeyraQuestManager::CreateQuest(const QuestRecord& record) {
    const QuestPtr quest = container_.Instantiate<VeyraQuestController>();
    quest->Record = record;
    quest->Progress = ProgressOf(record);
    quest->Initialize();
    controllers_.insert_or_assign(record.Id, quest);
}

std::shared_ptr<VeyraQuestProgress::Quest> VeyraQuestManager::ProgressOf(const QuestRecord& record) {
    // A reference into the storage: a new quest gets an empty entry here, and the assignment at
    // the end fills it.
    auto& stored = progress_.Storage[record.Id];
    if (stored && stored->Fits(record)) return stored;

    const auto fresh = std::make_shared<VeyraQuestProgress::Quest>(record);
    if (stored) {
        engine::LogWarning(fmt::format("The stored progress of quest {} no longer fits its row", record.Id));
        // Or a reward that was collected could be earned again.
        fresh->Status = stored->Status;
    }
    return stored = fresh;
}

}  // namespace veyra
