/*
 * Gives each job a thread of its own, which stores any exception and then sets a flag. At the
 * start of a frame, Collect joins the finished threads and ends their tasks from there.
 */
#include "engine/core/workers.h"

namespace engine {

Workers::Workers() : framesWaitForJobs(Time().IsVirtual()) {
    OnPhase(Phase::Start, {this, &Workers::Collect});
}

Task<> Workers::Run(std::function<void(std::stop_token)> work) {
    // The thread keeps a reference to this job, so its address must hold: list nodes stay put when
    // they are swapped or spliced.
    Job& job = jobs_.emplace_back();
    job.thread = std::jthread([&job, work = std::move(work)](std::stop_token stop) {
        try {
            work(std::move(stop));
        } catch (...) {
            job.error = std::current_exception();
        }
        job.isDone = true;
    });
    return job.completion.GetTask();
}

void Workers::Stop() {
    std::list<Job> stopping;
    stopping.swap(jobs_);
    // All are asked before the first join, so that the jobs wind down side by side.
    for (Job& job : stopping) job.thread.request_stop();
    for (Job& job : stopping) job.thread.join();
}

void Workers::Collect() {
    // Finishing a task can start further jobs, which belong to the next frame.
    std::list<Job> finished;
    for (auto next = jobs_.begin(); next != jobs_.end();) {
        // `next` has to move on before the splice, which takes this node into the other list.
        const auto job = next++;
        if (!job->isDone && !framesWaitForJobs) continue;
        job->thread.join();
        finished.splice(finished.end(), jobs_, job);
    }
    for (Job& job : finished) {
        if (job.error) {
            job.completion.Fail(job.error);
        } else {
            job.completion.Complete();
        }
    }
}

}  // namespace engine
