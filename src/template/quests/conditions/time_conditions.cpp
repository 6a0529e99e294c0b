// The conditions on the calendar, all in UTC. Only the quest table names them, so they need no header.

#include "engine/core/engine.h"
#include "template/quests/conditions/base_condition.h"

namespace veyra {
namespace {

using engine::DateTime;

DateTime Now() {
    return engine::Time().UtcNow();
}

/// Holds from the day, week or month after the one in which it was first watched.
template <class TCondition, class TProgress>
struct PeriodProgress : BaseCondition<TCondition>::template BaseProgress<TProgress> {
    using Base = typename BaseCondition<TCondition>::template BaseProgress<TProgress>;
    using HandlerBase = typename Base::BaseHandler;

    // When the condition was first watched; empty until Initialize fills it.
    std::optional<DateTime> StartTime;

    struct Handler final : HandlerBase {
        void Initialize() override {
            // A stored time is kept, so a later run still measures from the first one and does not
            // start the wait afresh.
            if (!this->progress_->StartTime) this->progress_->StartTime = Now();
        }
        float CurrentProgress() const override {
            // Compares the start of the present period, not the present moment. First watched on
            // Monday at 15:00, a daily condition sees Monday 00:00 and gives 0; once it is Tuesday
            // it sees Tuesday 00:00 and gives 1.
            return TProgress::StartOfPeriod(Now()) > *this->progress_->StartTime;
        }
        DESCRIBE(Handler, (HandlerBase))
    };
    DESCRIBE(PeriodProgress, (Base), StartTime)
};

}  // namespace

// Its progress stores nothing: the clock is read on each call, and the bool becomes 0 or 1 against
// the default maximum of 1.
struct AfterTimeCondition final : BaseCondition<AfterTimeCondition> {
    DateTime Begin;

    struct Progress final : BaseProgress<Progress> {
        struct Handler final : BaseHandler {
            float CurrentProgress() const override { return Now() > condition_->Begin; }
            DESCRIBE(Handler, (BaseHandler))
        };
        DESCRIBE(Progress, (BaseProgress))
    };
    DESCRIBE(AfterTimeCondition, (BaseCondition), Begin)
};

// Holds at first and stops once End is reached, so its progress can fall from 1 to 0.
struct BeforeTimeCondition final : BaseCondition<BeforeTimeCondition> {
    DateTime End;

    struct Progress final : BaseProgress<Progress> {
        struct Handler final : BaseHandler {
            float CurrentProgress() const override { return Now() < condition_->End; }
            DESCRIBE(Handler, (BaseHandler))
        };
        DESCRIBE(Progress, (BaseProgress))
    };
    DESCRIBE(BeforeTimeCondition, (BaseCondition), End)
};

struct InTimeRangeCondition final : BaseCondition<InTimeRangeCondition> {
    DateTime Begin;
    DateTime End;

    struct Progress final : BaseProgress<Progress> {
        struct Handler final : BaseHandler {
            float CurrentProgress() const override {
                // Both ends are excluded, and an End that is not after Begin leaves no moment at
                // which this holds.
                return condition_->Begin < Now() && Now() < condition_->End;
            }
            DESCRIBE(Handler, (BaseHandler))
        };
        DESCRIBE(Progress, (BaseProgress))
    };
    DESCRIBE(InTimeRangeCondition, (BaseCondition), Begin, End)
};

struct NewDayCondition final : BaseCondition<NewDayCondition> {
    struct Progress final : PeriodProgress<NewDayCondition, Progress> {
        // Drops the time of day, so the wait is until midnight and not 24 hours: first watched at
        // 23:50, it holds ten minutes later.
        static DateTime StartOfPeriod(DateTime time) { return time.Date(); }
        DESCRIBE(Progress, (PeriodProgress))
    };
    DESCRIBE(NewDayCondition, (BaseCondition))
};

/// Weeks begin on Sunday.
struct NewWeekCondition final : BaseCondition<NewWeekCondition> {
    struct Progress final : PeriodProgress<NewWeekCondition, Progress> {
        static DateTime StartOfPeriod(DateTime time) {
            // DayOfWeek counts from Sunday as 0, so a Wednesday goes back three days and a Sunday
            // none.
            return time.Date().AddDays(-static_cast<int>(time.DayOfWeek()));
        }
        DESCRIBE(Progress, (PeriodProgress))
    };
    DESCRIBE(NewWeekCondition, (BaseCondition))
};

struct NewMonthCondition final : BaseCondition<NewMonthCondition> {
    struct Progress final : PeriodProgress<NewMonthCondition, Progress> {
        // The year is part of it, so January comes after the December before it.
        static DateTime StartOfPeriod(DateTime time) { return DateTime(time.Year(), time.Month(), 1); }
        DESCRIBE(Progress, (PeriodProgress))
    };
    DESCRIBE(NewMonthCondition, (BaseCondition))
};

// Each Progress is registered along with its condition, so that a stored StartTime can be read
// back.
void RegisterTimeConditions(engine::TypeRegistry& types) {
    AddConditions<AfterTimeCondition, BeforeTimeCondition, InTimeRangeCondition, NewDayCondition,
                  NewWeekCondition, NewMonthCondition>(types);
}

}  // namespace veyra
