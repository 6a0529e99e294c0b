/*
 * Turns a signal type into a quest condition: the handler adds one to the stored count at each
 * firing, and the condition holds when that reaches the target from the table. The signal's
 * contents are not looked at.
 */
#pragma once

#include "framework/signals/signal_bus.h"
#include "template/quests/conditions/base_condition.h"

namespace veyra {

/// Holds once a signal has fired `Count` times. A subclass needs only a name, a DESCRIBE and AddConditions.
template <class TSignal>
struct BaseSignalCountCondition : BaseCondition<BaseSignalCountCondition<TSignal>> {
    using Base = BaseCondition<BaseSignalCountCondition>;

    int Count = 0;

    struct Progress final : Base::template BaseProgress<Progress> {
        using ProgressBase = typename Base::template BaseProgress<Progress>;
        using HandlerBase = typename ProgressBase::BaseHandler;

        // The firings so far, kept in the player's record. The outer Count is the target, and a
        // target of 0 holds at once.
        int Count = 0;

        struct Handler final : HandlerBase {
            explicit Handler(kivo::SignalBus& signalBus) : signalBus(signalBus) {}

            void Initialize() override {
                // The inner `this->` is needed because progress_ lives in a base that depends on
                // TSignal.
                signalBus.template Subscribe<TSignal>({this, [this] { ++this->progress_->Count; }});
            }
            float CurrentProgress() const override { return this->progress_->Count; }
            float MaxProgress() const override { return this->condition_->Count; }

            kivo::SignalBus& signalBus;

            DESCRIBE(Handler, (HandlerBase))
        };
        DESCRIBE(Progress, (ProgressBase), Count)
    };
    DESCRIBE(BaseSignalCountCondition, (Base), Count)
};

}  // namespace veyra
