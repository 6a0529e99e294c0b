/*
 * Checks the state machine through the log: states, signal handlers and the machine write to one
 * list, which gives the exact order of a transition. Each TakeInfos call marks the start of the
 * next stretch to compare.
 */
#include "template/state_machine/state_machine.h"

#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "support/framework_test.h"

namespace veyra {
namespace {

using testing::ElementsAre;

struct Idle : IState<> {
    void Enter() override { engine::LogInfo("idle begins"); }
    void Exit() override { engine::LogInfo("idle ends"); }
};

// Deliberately not given to the machine. Being derived from Idle does not make it count as the
// registered Idle.
struct Dozing final : Idle {};

struct Driving final : IState<int>, kivo::ITickable {
    void SetModel(int model) override { speed = model; }
    void Enter() override { engine::LogInfo(fmt::format("driving at {}", speed)); }
    void Exit() override {}
    void Tick() override { engine::LogInfo("tick"); }

    int speed = 0;
};

struct Machine final : StateMachine {
    Machine(const States& states, kivo::ILogService& logService, kivo::SignalBus& signalBus)
        : StateMachine(states, logService, signalBus) {}
};

using StateMachines = test::FrameworkTest;

TEST_F(StateMachines, AnnounceEachStepOfATransition) {
    StartFramework();
    auto& bus = Get<kivo::SignalBus>();
    const auto idle = std::make_shared<Idle>();
    // Two states of the same type are refused at construction.
    EXPECT_THROW(Machine({idle, idle}, Get<kivo::ILogService>(), bus), engine::ArgumentError);

    Machine machine({idle, std::make_shared<Driving>()}, Get<kivo::ILogService>(), bus);
    bus.Subscribe<OnStateEnterSignal>({this, [] { engine::LogInfo("enter signal"); }});
    bus.Subscribe<OnStateExitSignal>({this, [] { engine::LogInfo("exit signal"); }});
    // Drops what was logged so far, so the next comparison starts clean.
    log.TakeInfos();

    machine.TransitionTo<Idle>();
    // Adds nothing to the infos: Idle is neither left nor entered again.
    machine.TransitionTo<Dozing>();
    machine.Tick();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("enter signal", "Enter Idle State!!!", "idle begins"));

    machine.TransitionTo<Driving>(7);
    machine.Tick();
    // The text "driving at 7" instead of "driving at 0" shows that SetModel ran before Enter. The
    // final "tick" comes from the new state, as Idle has no Tick.
    EXPECT_THAT(log.TakeInfos(), ElementsAre("idle ends", "exit signal", "Exit Idle State!!!", "enter signal",
                                             "Enter Driving State!!!", "driving at 7", "tick"));
}

}  // namespace
}  // namespace veyra
