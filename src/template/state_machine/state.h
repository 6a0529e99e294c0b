#pragma once

namespace veyra {

/// `IState<>` is a state of a StateMachine; `IState<TModel>` one that is given a model before it is entered.
template <class TModel = void>
class IState;

template <>
class IState<void> {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

template <class TModel>
class IState : public IState<> {
public:
    virtual void SetModel(TModel model) = 0;
};

/// The state is current, and about to be entered.
struct OnStateEnterSignal {
    IState<>* State = nullptr;
};

/// The state has exited, and is still current.
struct OnStateExitSignal {
    IState<>* State = nullptr;
};

}  // namespace veyra
