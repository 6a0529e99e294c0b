// The conditions on what the player does. Only the quest table names them, so they need no header.

#include "framework/signals/signal_bus.h"
#include "template/ads/ads_controller.h"
#include "template/inventory/inventory_signals.h"
#include "template/progress/level_data_controller.h"
#include "template/quests/conditions/base_condition.h"
#include "template/quests/quest_manager.h"

namespace veyra {

/// Counts the net gain: spending lowers it.
struct CollectCurrencyCondition final : BaseCondition<CollectCurrencyCondition> {
    std::string CurrencyId;
    int Count = 0;

    struct Progress final : BaseProgress<Progress> {
        // Stored with the player's record, so counting goes on where it stopped. A gain of 50 and
        // a spending of 20 leave 30, and it can fall below 0.
        std::int64_t Count = 0;

        struct Handler final : BaseHandler {
            explicit Handler(kivo::SignalBus& signalBus) : signalBus(signalBus) {}

            // Condition and progress must be set before this, as the first signal already uses
            // both.
            void Initialize() override { signalBus.Subscribe<OnUpdateCurrencySignal>({this, &Handler::Add}); }
            // Nothing latches the result: after the target is met, spending can take the count
            // below it again, and IsSatisfied turns false.
            float CurrentProgress() const override { return progress_->Count; }
            float MaxProgress() const override { return condition_->Count; }

            void Add(const OnUpdateCurrencySignal& change) {
                if (change.Id == condition_->CurrencyId) progress_->Count += change.Amount;
            }

            kivo::SignalBus& signalBus;

            DESCRIBE(Handler, (BaseHandler))
        };
        DESCRIBE(Progress, (BaseProgress), Count)
    };
    DESCRIBE(CollectCurrencyCondition, (BaseCondition), CurrencyId, Count)
};

/// Names the quest of an earlier row, and does not follow it through a reset.
struct CompleteQuestCondition final : BaseCondition<CompleteQuestCondition> {
    std::string QuestId;

    struct Progress final : BaseProgress<Progress> {
        struct Handler final : BaseHandler {
            explicit Handler(VeyraQuestManager& quests) : quests(quests) {}

            // Looks the quest up once, by its id, so the quest manager must already have its
            // controller by now.
            void Initialize() override { watched = quests.GetController(condition_->QuestId)->Progress; }
            float CurrentProgress() const override {
                // Tests one flag and not the whole status, so further flags beside Completed do
                // not undo the condition.
                return HasFlag(watched->Status, QuestStatus::Completed);
            }

            VeyraQuestManager& quests;
            // Shared ownership keeps this object alive even if the quest lets go of it. Null until
            // Initialize, so CurrentProgress must not be asked before.
            std::shared_ptr<const VeyraQuestProgress::Quest> watched;

            DESCRIBE(Handler, (BaseHandler))
        };
        DESCRIBE(Progress, (BaseProgress))
    };
    DESCRIBE(CompleteQuestCondition, (BaseCondition), QuestId)
};

// Counts from signals, so quests completed before the handler began to watch are not included.
struct CompleteQuestCountCondition final : BaseCondition<CompleteQuestCountCondition> {
    /// Without one, every quest counts.
    std::optional<std::string> Tag;
    int Count = 0;

    struct Progress final : BaseProgress<Progress> {
        int Count = 0;

        struct Handler final : BaseHandler {
            explicit Handler(kivo::SignalBus& signalBus) : signalBus(signalBus) {}

            void Initialize() override {
                signalBus.Subscribe<QuestStatusChangedSignal>({this, &Handler::Add});
            }
            float CurrentProgress() const override { return progress_->Count; }
            float MaxProgress() const override { return condition_->Count; }

            void Add(const QuestStatusChangedSignal& change) {
                const VeyraQuestController& quest = *change.QuestController;
                // Only this exact status counts, so a quest that moves on from it when its reward
                // is collected is not counted twice.
                if (quest.Status() != QuestStatus::NotCollected) return;
                if (!condition_->Tag || quest.Record.HasTag(*condition_->Tag)) ++progress_->Count;
            }

            kivo::SignalBus& signalBus;

            DESCRIBE(Handler, (BaseHandler))
        };
        DESCRIBE(Progress, (BaseProgress), Count)
    };
    DESCRIBE(CompleteQuestCountCondition, (BaseCondition), Tag, Count)
};

// Gives 0 or 1 against the default maximum of 1, not a share: for Level 5, a player at level 4 has
// 0. It needs no signal, as it reads the main mode's current level on every call.
struct ReachLevelCondition final : BaseCondition<ReachLevelCondition> {
    int Level = 0;

    struct Progress final : BaseProgress<Progress> {
        struct Handler final : BaseHandler {
            explicit Handler(VeyraLevelDataController& levels) : levels(levels) {}

            float CurrentProgress() const override { return levels.CurrentLevel() >= condition_->Level; }

            VeyraLevelDataController& levels;

            DESCRIBE(Handler, (BaseHandler))
        };
        DESCRIBE(Progress, (BaseProgress))
    };
    DESCRIBE(ReachLevelCondition, (BaseCondition), Level)
};

/// Counts rewarded ads.
struct WatchAdCountCondition final : BaseCondition<WatchAdCountCondition> {
    int Count = 0;

    struct Progress final : BaseProgress<Progress> {
        // The ad total when the condition was first watched; empty until then.
        std::optional<int> StartCount;

        struct Handler final : BaseHandler {
            explicit Handler(VeyraAdsController& ads) : ads(ads) {}

            void Initialize() override {
                // Set only once, or each new run would start from the present total and lose the
                // ads watched since.
                if (!progress_->StartCount) progress_->StartCount = ads.WatchRewardedAds();
            }
            // Reads StartCount, so Initialize must have run. From a start of 12, a total of 14
            // gives 2.
            float CurrentProgress() const override { return ads.WatchRewardedAds() - *progress_->StartCount; }
            float MaxProgress() const override { return condition_->Count; }

            VeyraAdsController& ads;

            DESCRIBE(Handler, (BaseHandler))
        };
        DESCRIBE(Progress, (BaseProgress), StartCount)
    };
    DESCRIBE(WatchAdCountCondition, (BaseCondition), Count)
};

// A condition left out here cannot be named by the quest table, nor its progress be held in the
// player's record.
void RegisterGameConditions(engine::TypeRegistry& types) {
    AddConditions<CollectCurrencyCondition, CompleteQuestCondition, CompleteQuestCountCondition,
                  ReachLevelCondition, WatchAdCountCondition>(types);
}

}  // namespace veyra
