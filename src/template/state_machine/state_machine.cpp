/*
 * Moves between states that are kept by their exact class. For a change from A to B the order is:
 * A exits, the exit signal and its log line go out, B becomes current, the enter signal and its
 * log line go out, B enters. The states are shared with the list they came from.
 */
#include "template/state_machine/state_machine.h"

#include "engine/core/errors.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"

namespace veyra {
namespace {

// Taken through a reference to a polymorphic class, typeid gives the state's real class, not
// IState.
std::string NameOf(const IState<>& state) {
    return engine::ShortName(typeid(state));
}

}  // namespace

StateMachine::StateMachine(const States& listState, kivo::ILogService& logService, kivo::SignalBus& signalBus)
    : logService_(logService), signalBus_(signalBus) {
    for (const auto& owned : listState) {
        const IState<>& state = *owned;
        // try_emplace reports false when the class is already in the map, which is how a duplicate
        // is noticed.
        if (!typeToState_.try_emplace(typeid(state), owned).second) {
            throw engine::ArgumentError("There are two states of the class {}", NameOf(state));
        }
    }
}

void StateMachine::TransitionTo(std::type_index stateType) {
    IState<>* next = FindState(stateType);
    // Checked before anything is exited, so an unknown class leaves the current state running.
    if (!next) return;

    ExitCurrentState();
    // Set before the signal and Enter, so whoever asks for CurrentState from either already gets
    // the new state.
    currentState_ = next;
    signalBus_.Fire(OnStateEnterSignal{next});
    logService_.Log("Enter " + NameOf(*next) + " State!!!");
    next->Enter();
}

void StateMachine::TransitionToType(const engine::Type& stateType) {
    // The map has no key of this kind, so each state's type is compared in turn. No match means no
    // transition.
    for (const auto& [index, owned] : typeToState_) {
        const IState<>& state = *owned;
        if (engine::FindType(typeid(state)) == &stateType) return TransitionTo(index);
    }
}

void StateMachine::ExitCurrentState() {
    IState<>* previous = currentState_;
    if (!previous) return;
    previous->Exit();
    signalBus_.Fire(OnStateExitSignal{previous});
    logService_.Log("Exit " + NameOf(*previous) + " State!!!");
    currentState_ = nullptr;
}

void StateMachine::Tick() {
    // The cast gives null for no current state as well as for one that does not tick.
    if (auto* tickable = dynamic_cast<kivo::ITickable*>(currentState_)) tickable->Tick();
}

IState<>* StateMachine::FindState(std::type_index stateType) const {
    const auto found = typeToState_.find(stateType);
    return found == typeToState_.end() ? nullptr : found->second.get();
}

}  // namespace veyra
