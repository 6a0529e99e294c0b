#pragma once

#include "framework/injection/lifecycle.h"
#include "framework/signals/subscription_bag.h"
#include "framework/user_data/local_data.h"

namespace drivlo {

struct LevelEndSignal;

struct EventQuestLocalData final : kivo::ILocalData {
    int EventVersion = 0;
    int TotalSuccessLevel = 0;
    /// One bit for each quest that has been claimed.
    int EarnedQuests = 0;

    void Init() override { *this = {}; }

    DESCRIBE(EventQuestLocalData, (kivo::ILocalData), EventVersion, TotalSuccessLevel, EarnedQuests)
};

/// Counts the won levels of the main mode for the seasonal event, which never ends or starts over.
class EventQuestService final : public kivo::IInitializable,
                                public kivo::ILateDisposable,
                                public engine::Owner {
public:
    EventQuestService(kivo::SignalBus& signalBus, EventQuestLocalData& data)
        : signalBus_(signalBus), data_(data) {}

    void Initialize() override;
    void LateDispose() override { subscriptions_.Clear(); }

    int TotalSuccessLevel() const { return data_.TotalSuccessLevel; }
    bool IsEarnedQuest(int questId) const { return (data_.EarnedQuests & BitOf(questId)) != 0; }
    void SetEarnedQuest(int questId) { data_.EarnedQuests |= BitOf(questId); }

private:
    static int BitOf(int questId) { return 1 << (questId & 31); }

    void OnLevelEnd(const LevelEndSignal& signal);

    kivo::SignalBus& signalBus_;
    EventQuestLocalData& data_;
    kivo::SubscriptionBag subscriptions_;

    DESCRIBE(EventQuestService, (kivo::IInitializable, kivo::ILateDisposable))
};

}  // namespace drivlo
