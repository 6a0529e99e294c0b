#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/lifetime.h"
#include "engine/core/task_state.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
class Promise;

/// Suspends `task` until `wait` is over, leaving in `error` whatever its condition throws.
void Schedule(TaskState& task, Wait wait, std::exception_ptr& error);

/// What Task::Ended returns.
struct Ending {
    std::shared_ptr<TaskState> state;
};

}  // namespace detail

/// A handle to work that ends later. Copies share the work; dropping them all does not stop it.
///
/// A coroutine returning a Task starts at once and runs to its first real wait. It belongs to the Owner it
/// is a method of and to every Lifetime among its arguments, and must have at least one. When any of them
/// ends it is cancelled: it is destroyed at its co_await, silently, and so is whoever awaits it. To outlive
/// its object, a coroutine is a static function that is passed `WholeRun()`.
///
/// It can await tasks, Waits, and anything with a `ToTask()`. An error that nobody awaits is logged.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    /// A Task<> that has succeeded; for any other T, a cancelled task.
    Task() : state_(std::make_shared<TaskResult<T>>()) {
        state_->Settle(std::is_void_v<T> ? TaskStatus::Succeeded : TaskStatus::Cancelled);
    }
    explicit Task(std::shared_ptr<TaskResult<T>> state) : state_(std::move(state)) {}

    /// Any task can stand for "done or not".
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : state_(other.state_) {}

    TaskStatus Status() const { return state_->Status(); }
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    /// The result of a task that succeeded. Rethrows the error of one that failed.
    T Result() const {
        state_->RequireSuccess();
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }
    /// Null unless the task failed. An error that was asked for is not logged.
    std::exception_ptr Error() const { return state_->ObserveError(); }
    void Cancel() const { state_->Cancel(); }

    /// `co_await task.Ended()` gives the status, however the task ends, and leaves an error to be logged.
    detail::Ending Ended() const { return {state_}; }

private:
    template <class>
    friend class Task;

    std::shared_ptr<std::conditional_t<std::is_void_v<T>, TaskState, TaskResult<T>>> state_;
};

/// A task that is ended by hand; the first ending counts. Destroying the source cancels a pending task.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;
    CompletionSource(CompletionSource&&) = default;
    CompletionSource& operator=(CompletionSource other) {
        state_.swap(other.state_);
        return *this;
    }
    ~CompletionSource() {
        if (state_) Cancel();
    }

    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->Status() != TaskStatus::Pending; }

    /// Resumes the awaiters before it returns. False if the task had already ended.
    template <class... Value>
    bool Complete(Value&&... value) {
        if (IsDone()) return false;
        if constexpr (!std::is_void_v<T>) state_->value.emplace(std::forward<Value>(value)...);
        return state_->Settle(TaskStatus::Succeeded);
    }
    bool Fail(std::exception_ptr error) { return state_->Settle(TaskStatus::Failed, std::move(error)); }
    void Cancel() { state_->Cancel(); }

private:
    std::shared_ptr<TaskResult<T>> state_ = std::make_shared<TaskResult<T>>();
};

template <class T>
Task<T> FromResult(T value) {
    CompletionSource<T> source;
    source.Complete(std::move(value));
    return source.GetTask();
}

/// Succeeds when all have; ends like the first that fails or is cancelled, without waiting for the rest.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Ends like the first task to end, with its index as the result. The others go on.
Task<int> WhenAny(std::vector<Task<>> tasks);
/// A Wait as a task, for WhenAll and WhenAny.
Task<> Start(Lifetime owner, Wait wait);

namespace detail {

template <class T>
struct PromiseResult {
    void return_value(T value) { state->value.emplace(std::move(value)); }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct PromiseResult<void> {
    void return_void() {}

    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

struct FirstStep {
    bool await_ready() const noexcept { return !self.IsCancelRequested(); }
    void await_suspend(std::coroutine_handle<>) const noexcept { self.Suspend(); }
    void await_resume() const noexcept {}

    TaskState& self;
};

struct LastStep : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) const noexcept { self.Finish(); }

    TaskState& self;
};

template <class T>
struct TaskAwaiter {
    bool await_ready() const {
        return !self.IsCancelRequested() && task.IsDone() && task.Status() != TaskStatus::Cancelled;
    }
    void await_suspend(std::coroutine_handle<>) const { self.Await(*task.Ended().state, false); }
    T await_resume() const { return task.Result(); }

    TaskState& self;
    Task<T> task;
};

struct EndingAwaiter {
    bool await_ready() const { return !self.IsCancelRequested() && awaited->Status() != TaskStatus::Pending; }
    void await_suspend(std::coroutine_handle<>) const { self.Await(*awaited, true); }
    TaskStatus await_resume() const { return awaited->Status(); }

    TaskState& self;
    std::shared_ptr<TaskState> awaited;
};

struct WaitAwaiter {
    bool await_ready() const { return !self.IsCancelRequested() && wait.mayBeOverAlready && wait.isOver(); }
    void await_suspend(std::coroutine_handle<>) { Schedule(self, std::move(wait), error); }
    void await_resume() const {
        if (error) std::rethrow_exception(error);
    }

    TaskState& self;
    Wait wait;
    std::exception_ptr error;
};

template <class T>
concept OwnsTasks = std::derived_from<T, Owner> || std::same_as<T, Lifetime>;

template <class T>
class Promise : public PromiseResult<T> {
public:
    template <class... Args>
    explicit Promise(const Args&... args) {
        static_assert((OwnsTasks<Args> || ...),
                      "A task needs an owner: make it a method of an engine::Owner or pass it a Lifetime");
        this->state->Attach(std::coroutine_handle<Promise>::from_promise(*this));
        (BindTo(args), ...);
    }

    Task<T> get_return_object() { return Task<T>(this->state); }
    FirstStep initial_suspend() noexcept { return {*this->state}; }
    LastStep final_suspend() noexcept { return {{}, *this->state}; }
    void unhandled_exception() { this->state->Fail(std::current_exception()); }

    template <class U>
    TaskAwaiter<U> await_transform(Task<U> task) {
        return {*this->state, std::move(task)};
    }
    EndingAwaiter await_transform(Ending ending) { return {*this->state, std::move(ending.state)}; }
    WaitAwaiter await_transform(Wait wait) { return {*this->state, std::move(wait), nullptr}; }
    template <class Awaitable>
        requires requires(Awaitable& awaitable) { awaitable.ToTask(); }
    auto await_transform(Awaitable&& awaitable) {
        return await_transform(awaitable.ToTask());
    }

private:
    template <class Arg>
    void BindTo([[maybe_unused]] const Arg& arg) {
        if constexpr (std::same_as<Arg, Lifetime>) {
            this->state->BindTo(arg);
        } else if constexpr (OwnsTasks<Arg>) {
            this->state->BindTo(arg.GetLifetime());
        }
    }
};

}  // namespace detail

}  // namespace engine
