#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <stop_token>
#include <thread>
#include <type_traits>

#include "engine/core/engine.h"

namespace engine {

/// Runs jobs off the main thread and ends their tasks on it, at the start of a later frame.
class Workers final : public Owner {
public:
    Workers();

    /// On a virtual clock a frame waits for every job, so that runs repeat. Tests of slow jobs turn that off.
    bool framesWaitForJobs;

    Task<> Run(std::function<void(std::stop_token)> work);
    /// Asks every job to stop, waits for them, and cancels their tasks.
    void Stop();

private:
    struct Job {
        CompletionSource<> completion;
        std::exception_ptr error;
        std::atomic<bool> isDone = false;
        std::jthread thread;
    };

    void Collect();

    std::list<Job> jobs_;
};

/// Calls `work` on a worker thread, with a std::stop_token if it takes one, and gives its result. The job
/// runs on when `owner` dies, so it must own whatever it uses; it may use the console and events, but no
/// other part of the engine.
template <class Work>
auto RunOnWorker(Lifetime owner, Work work) {
    if constexpr (std::invocable<Work&>) {
        return RunOnWorker(std::move(owner),
                           [work = std::move(work)](std::stop_token) mutable { return work(); });
    } else {
        using Result = std::invoke_result_t<Work&, std::stop_token>;
        return [](Lifetime, Work job) -> Task<Result> {
            if constexpr (std::is_void_v<Result>) {
                co_await System<Workers>().Run(std::move(job));
            } else {
                const auto result = std::make_shared<std::optional<Result>>();
                co_await System<Workers>().Run(
                    [result, job = std::move(job)](std::stop_token stop) mutable { *result = job(stop); });
                co_return std::move(**result);
            }
        }(std::move(owner), std::move(work));
    }
}

}  // namespace engine
