#include "engine/core/task.h"

namespace engine {
namespace {

template <class T>
void EndLike(const Task<>& unsuccessful, CompletionSource<T>& source) {
    if (source.IsDone()) return;
    if (unsuccessful.Status() == TaskStatus::Failed) {
        source.Fail(unsuccessful.Error());
    } else {
        source.Cancel();
    }
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty()) return {};
    const auto all = std::make_shared<CompletionSource<>>();
    const auto remaining = std::make_shared<std::size_t>(tasks.size());
    for (const Task<>& task : tasks) {
        task.Ended().state->OnSettled([all, remaining, task] {
            if (task.Status() != TaskStatus::Succeeded) return EndLike(task, *all);
            if (--*remaining == 0) all->Complete();
        });
    }
    return all->GetTask();
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    const auto any = std::make_shared<CompletionSource<int>>();
    for (int index = 0; const Task<>& task : tasks) {
        task.Ended().state->OnSettled([any, task, index = index++] {
            if (task.Status() != TaskStatus::Succeeded) return EndLike(task, *any);
            any->Complete(index);
        });
    }
    return any->GetTask();
}

Task<> Start([[maybe_unused]] Lifetime owner, Wait wait) {
    co_await std::move(wait);
}

}  // namespace engine
