/*
 * Drives coroutine tasks, the waits that resume them, and events, and looks at what was recorded.
 * Actor is the owner whose coroutines and subscriptions are under test: RunFrames or Await moves
 * time on and wakes them, and the end of the actor's life cancels them. A Trace or the heard list
 * then shows which of them got to run. Much of it is about owners, events and engines that end
 * while work of theirs is still waiting or even running.
 */
#include "engine/core/task.h"

#include "engine/animation/tween.h"
#include "engine/core/errors.h"
#include "engine/core/reactive.h"
#include "engine/core/workers.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Actor final : Owner {
    Task<int> Double(Task<int> source) { co_return 2 * co_await source; }

    Task<> Note(Wait wait, Trace* trace, std::string text) {
        co_await std::move(wait);
        trace->push_back(text);
    }

    Task<> FailAfter(Wait wait) {
        co_await std::move(wait);
        throw Error("boom");
    }

    Task<> DieWhileRunning(std::unique_ptr<Actor>* self, Trace* trace) {
        co_await NextFrame();
        // Ends the owner of this very coroutine. The frame has to last until the next co_await, as
        // the next line still uses trace, but the coroutine is not resumed after that.
        self->reset();
        trace->push_back("still running");
        co_await Task<>();
        trace->push_back("resumed");
    }

    // Awaiting Ended() yields the status as a value, so a cancelled task does not cancel this one,
    // as awaiting the task itself would.
    Task<TaskStatus> Outlast(Task<> task) { co_return co_await task.Ended(); }

    void Hear(int value) { heard.push_back(value); }

    std::vector<int> heard;
    float value = 0;
};

using Tasks = test::EngineTest;

TEST_F(Tasks, RunAtOnceAndShareTheirResult) {
    Actor actor;
    EXPECT_EQ(actor.Double(FromResult(2)).Result(), 4);

    CompletionSource<int> source;
    const Task<int> first = actor.Double(source.GetTask());
    const Task<int> second = actor.Double(first);
    const Task<int> third = actor.Double(source.GetTask());
    EXPECT_FALSE(second.IsDone());
    // Complete resumes the waiting coroutines before it returns, with no frame run: 3 becomes 6 in
    // first and 12 in second, while third doubles the same 3 on its own.
    EXPECT_TRUE(source.Complete(3));
    EXPECT_FALSE(source.Complete(9));
    EXPECT_EQ(second.Result(), 12);
    EXPECT_EQ(third.Result(), 6);
}

TEST_F(Tasks, WakeInPhaseOrderAndOnTheirOwnClock) {
    Actor actor;
    Trace trace;
    // Started first but noted last: the phase decides the order within a frame, not the order of
    // starting.
    actor.Note(NextFrame(Phase::EndOfFrame), &trace, "end");
    actor.Note(NextFrame(), &trace, "update");
    actor.Note(WaitUntil([] { return true; }), &trace, "now");
    actor.Note(Delay(1), &trace, "game");
    actor.Note(Delay(1, TimeBase::Unscaled), &trace, "unscaled");

    LifetimeSource ad;
    // Holds game time until ad ends. At 60 frames a second the unscaled delay is over with frame
    // 60, while the game delay needs another 60 frames after the hold.
    Time().Hold(ad.Get());
    RunFrames(59);
    EXPECT_THAT(trace, ElementsAre("now", "update", "end"));
    RunFrames();
    EXPECT_EQ(trace.back(), "unscaled");
    ad.End();
    RunFrames(60);
    EXPECT_EQ(trace.back(), "game");
}

TEST_F(Tasks, AreCancelledWithTheirOwnerAndTakeTheirAwaitersAlong) {
    Actor survivor;
    Trace trace;
    auto actor = std::make_unique<Actor>();
    // The condition reads through actor, which is null after the reset, so testing it even once
    // more would crash.
    const Task<> waiting = actor->Note(WaitUntil([&] { return !actor->heard.empty(); }), &trace, "never");
    const Task<> all = WhenAll({waiting, Task<>()});
    const Task<TaskStatus> watcher = survivor.Outlast(waiting);
    actor.reset();
    RunFrames();
    EXPECT_EQ(all.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(watcher.Result(), TaskStatus::Cancelled);

    actor = std::make_unique<Actor>();
    actor->DieWhileRunning(&actor, &trace);
    // The first frame wakes the coroutine and kills its owner; the second would show a wrongful
    // resumption.
    RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("still running"));

    survivor.EndLifetime();
    // An owner whose life has ended starts nothing, even when the awaited result is already there.
    EXPECT_EQ(survivor.Double(FromResult(1)).Status(), TaskStatus::Cancelled);
}

TEST_F(Tasks, LogAnErrorOnlyIfNobodyTakesIt) {
    Actor actor;
    // Await takes the error by rethrowing it, so none is left for the log.
    EXPECT_THROW(Await(WhenAll({actor.FailAfter(NextFrame()), Start(this, Delay(99))})), Error);
    EXPECT_THAT(log.TakeErrors(), ElementsAre());

    // Nobody awaits these two tasks, so both errors must reach the log, whether thrown by the body
    // or by the condition of the wait.
    actor.FailAfter(NextFrame());
    actor.FailAfter(WaitUntil([] { return Time().Frame() > 2 ? throw Error("in condition") : false; }));
    RunFrames(3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("boom", "in condition"));
}

TEST_F(Tasks, WhenAnyNamesTheFirst) {
    // The result is a position in the list: the delay of one second stands at 1 and beats the
    // longer one at 0.
    EXPECT_EQ(Await(WhenAny({Start(this, Delay(2)), Start(this, Delay(1))})), 1);
}

TEST_F(Tasks, ComeBackFromWorkersAndStopThemAtTheEnd) {
    const auto mainThread = std::this_thread::get_id();
    EXPECT_NE(Await(RunOnWorker(this, [] { return std::this_thread::get_id(); })), mainThread);
    EXPECT_THROW(Await(RunOnWorker(this, [] { throw Error("boom"); })), Error);

    const Task<> endless = RunOnWorker(this, [](std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
    });
    // The worker leaves its loop only when a stop is requested, so StopEngine has to request it or
    // this test would hang.
    StopEngine();
    EXPECT_EQ(endless.Status(), TaskStatus::Cancelled);
}

TEST(Events, LetSubscribersLeaveJoinAndDieDuringADelivery) {
    Actor first;
    Actor removed;
    Actor joiner;
    auto dying = std::make_unique<Actor>();
    auto event = std::make_unique<Event<int>>();
    // Changes the list while it is being walked. On 1 it removes one later subscriber, destroys
    // the owner of another and adds a third, and none of them hears that 1. On 2 it destroys the
    // event in the middle of its own call, so nobody after it hears the 2.
    event->Add({&first, [&](int value) {
                    if (value == 2) return event.reset();
                    EXPECT_TRUE(event->Remove({&removed, &Actor::Hear}));
                    dying.reset();
                    event->Add({&joiner, &Actor::Hear});
                }});
    event->Add({&removed, &Actor::Hear});
    event->Add({dying.get(), &Actor::Hear});
    event->Add({&first, &Actor::Hear});

    (*event)(1);
    (*event)(2);
    EXPECT_THAT(first.heard, ElementsAre(1));
    EXPECT_THAT(removed.heard, ElementsAre());
    EXPECT_THAT(joiner.heard, ElementsAre());
}

// Whatever outlives the owner here would touch freed memory, which the sanitizers report.
TEST_F(Tasks, AnOwnerThatDiesInItsOwnDeliveryTakesItsTasksTweensAndSubscriptionsAlong) {
    Actor survivor;
    Trace trace;
    auto actor = std::make_unique<Actor>();
    CompletionSource<int> source;
    const Task<int> awaiting = actor->Double(source.GetTask());
    const Task<> sleeping = actor->Note(Delay(1), &trace, "woke");
    const Task<TaskStatus> watcher = survivor.Outlast(awaiting);
    // The callbacks belong to the survivor and could still be called, so the empty trace at the
    // end proves that a tween which dies with its target reports neither completion nor a kill.
    const Callback<> note = {&survivor, [&trace] { trace.push_back("tween ended"); }};
    TweenMember(*actor, &Actor::value, 1, 1).OnComplete(note).OnKill(note);
    // Half a second, which leaves the delay and the tween both halfway.
    RunFrames(30);

    Event<int> event;
    // Destroys the owner of the subscription being called. The next one has the same owner and
    // must be skipped, while the survivor still hears the value.
    event.Add({actor.get(), [&actor](int) { actor.reset(); }});
    event.Add({actor.get(), &Actor::Hear});
    event.Add({&survivor, &Actor::Hear});
    event(1);
    EXPECT_EQ(actor, nullptr);
    RunFrames();
    EXPECT_EQ(awaiting.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(sleeping.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(watcher.Result(), TaskStatus::Cancelled);

    // The source itself was not cancelled and still accepts a value, but it must no longer resume
    // the coroutine that waited for it.
    EXPECT_TRUE(source.Complete(3));
    // Well past the half second that the delay and the tween had left.
    RunFrames(90);
    event(2);
    EXPECT_THAT(survivor.heard, ElementsAre(1, 2));
    EXPECT_THAT(trace, ElementsAre());
}

TEST(Events, AReactiveValueKeepsItsSubscribersWhenAssigned) {
    Actor actor;
    Reactive<int> value = 1;
    value.Subscribe({&actor, &Actor::Hear});
    value.Set(1);
    value = Reactive<int>(2);
    // Subscribing and setting an equal value give a single 1 between them. The assignment takes
    // over the 2 and notifies, but leaves the subscribers of the target in place.
    EXPECT_THAT(actor.heard, ElementsAre(1, 2));
}

}  // namespace
}  // namespace engine
