#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/type.h"
#include "framework/injection/lifecycle.h"
#include "template/state_machine/state.h"

namespace kivo {
class ILogService;
class SignalBus;
}  // namespace kivo

namespace veyra {

/// States are named by their exact class. A transition to a class that the machine lacks does nothing, and
/// one to the current state exits and enters it again.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// Null before the first transition.
    virtual IState<>* CurrentState() const = 0;
    virtual void TransitionTo(std::type_index stateType) = 0;
    /// For a class that was looked up by name.
    virtual void TransitionToType(const engine::Type& stateType) = 0;

    template <std::derived_from<IState<>> T>
    void TransitionTo() {
        TransitionTo(typeid(T));
    }
    template <class TState, class TModel>
        requires std::derived_from<TState, IState<TModel>>
    void TransitionTo(TModel model) {
        IState<TModel>* state = dynamic_cast<TState*>(FindState(typeid(TState)));
        if (!state) return;
        state->SetModel(std::move(model));
        TransitionTo<TState>();
    }

protected:
    virtual IState<>* FindState(std::type_index stateType) const = 0;
};

/// Holds one state of each class. A state may start another transition from Enter or Exit: that one runs
/// there and then, and the outer one finishes after it.
class StateMachine : public IStateMachine, public kivo::ITickable {
public:
    using States = std::vector<std::shared_ptr<IState<>>>;

    IState<>* CurrentState() const override { return currentState_; }
    using IStateMachine::TransitionTo;
    void TransitionTo(std::type_index stateType) override;
    void TransitionToType(const engine::Type& stateType) override;
    /// Ticks the current state, if it is an ITickable.
    void Tick() override;

protected:
    /// Throws an ArgumentError for two states of one class.
    StateMachine(const States& listState, kivo::ILogService& logService, kivo::SignalBus& signalBus);
    /// For a list of a narrower interface, as the container supplies it.
    template <std::derived_from<IState<>> TState>
    StateMachine(const std::vector<std::shared_ptr<TState>>& listState, kivo::ILogService& logService,
                 kivo::SignalBus& signalBus)
        : StateMachine(States(listState.begin(), listState.end()), logService, signalBus) {}

    IState<>* FindState(std::type_index stateType) const override;
    /// Leaves the machine in no state.
    void ExitCurrentState();

    kivo::ILogService& logService_;
    kivo::SignalBus& signalBus_;
    std::unordered_map<std::type_index, std::shared_ptr<IState<>>> typeToState_;

private:
    IState<>* currentState_ = nullptr;

    DESCRIBE(StateMachine, (IStateMachine, kivo::ITickable))
};

}  // namespace veyra
