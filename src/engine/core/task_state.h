#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

/// What a task's handles, its awaiters and its coroutine share. Only task.h and the engine's loop use it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    /// Logs an error that nobody looked at.
    ~TaskState();

    TaskStatus Status() const { return status_; }
    /// Reading the error counts as handling it.
    const std::exception_ptr& ObserveError();
    /// Throws unless the task succeeded.
    void RequireSuccess();

    /// False if the task had already ended.
    bool Settle(TaskStatus status, std::exception_ptr error = nullptr);
    /// Runs `continuation` when the task ends, or at once if it has.
    void OnSettled(std::function<void()> continuation);
    /// A suspended coroutine is destroyed now, a running one at its next co_await.
    void Cancel();

    void Attach(std::coroutine_handle<> frame) { frame_ = frame; }
    void BindTo(const Lifetime& owner);
    bool IsCancelRequested() const { return isCancelRequested_; }
    /// Marks the coroutine as suspended. Null if it had been cancelled meanwhile and is now destroyed.
    std::shared_ptr<TaskState> Suspend();
    void Resume();
    /// Resumes the coroutine when `awaited` ends, or cancels it along with `awaited`.
    void Await(TaskState& awaited, bool survivesCancellation);
    void Fail(std::exception_ptr error) { error_ = std::move(error); }
    /// Ends a coroutine that has run to its end.
    void Finish();

private:
    void DestroyFrame();

    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr error_;
    bool isErrorObserved_ = false;
    std::vector<std::function<void()>> continuations_;

    std::coroutine_handle<> frame_;
    bool isRunning_ = true;
    bool isCancelRequested_ = false;
    std::vector<Lifetime> owners_;
    std::vector<Lifetime::Watch> watches_;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

}  // namespace engine
