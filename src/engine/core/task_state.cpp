#include "engine/core/task_state.h"

#include <algorithm>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/errors.h"

namespace engine {

TaskState::~TaskState() {
    if (error_ && !isErrorObserved_) LogException(error_);
}

const std::exception_ptr& TaskState::ObserveError() {
    isErrorObserved_ = true;
    return error_;
}

void TaskState::RequireSuccess() {
    if (status_ == TaskStatus::Failed) std::rethrow_exception(ObserveError());
    if (status_ != TaskStatus::Succeeded) throw InvalidOperationError("The task has no result");
}

bool TaskState::Settle(TaskStatus status, std::exception_ptr error) {
    if (status_ != TaskStatus::Pending) return false;
    const auto self = shared_from_this();
    status_ = status;
    error_ = std::move(error);
    watches_.clear();
    for (const auto& continuation : std::exchange(continuations_, {})) LogFailureOf(continuation);
    return true;
}

void TaskState::OnSettled(std::function<void()> continuation) {
    if (status_ == TaskStatus::Pending) {
        continuations_.push_back(std::move(continuation));
    } else {
        continuation();
    }
}

void TaskState::Cancel() {
    if (status_ != TaskStatus::Pending) return;
    isCancelRequested_ = true;
    if (frame_ && isRunning_) return;
    const auto self = shared_from_this();
    DestroyFrame();
    Settle(TaskStatus::Cancelled);
}

void TaskState::BindTo(const Lifetime& owner) {
    owners_.push_back(owner);
    watches_.push_back(owner.OnEnd([this] { Cancel(); }));
}

std::shared_ptr<TaskState> TaskState::Suspend() {
    isRunning_ = false;
    if (!isCancelRequested_) return shared_from_this();
    Cancel();
    return nullptr;
}

void TaskState::Resume() {
    if (!frame_) return;
    // An owner cancels its tasks one by one, and the end of one can wake another before its turn.
    if (!std::ranges::all_of(owners_, &Lifetime::IsAlive)) return Cancel();
    isRunning_ = true;
    frame_.resume();
}

void TaskState::Await(TaskState& awaited, bool survivesCancellation) {
    const auto self = Suspend();
    if (!self) return;
    awaited.OnSettled([self, &awaited, survivesCancellation] {
        if (awaited.Status() == TaskStatus::Cancelled && !survivesCancellation) {
            self->Cancel();
        } else {
            self->Resume();
        }
    });
}

void TaskState::Finish() {
    const auto self = shared_from_this();
    // The frame may hold the last reference to its own owner, whose death must not cancel a finished task.
    watches_.clear();
    DestroyFrame();
    Settle(error_ ? TaskStatus::Failed : TaskStatus::Succeeded, error_);
}

void TaskState::DestroyFrame() {
    if (frame_) std::exchange(frame_, nullptr).destroy();
}

}  // namespace engine
