/*
 * Carries one run of the game from construction to teardown. Step moves the clock on and calls Run
 * phase by phase; Run serves a phase's subscribers, then asks the waiters that Schedule queued
 * there and resumes those whose condition holds. Systems are kept twice: in creation order, in the
 * list that owns them and sets the order of teardown, and by type for lookup.
 */
#include "engine/core/engine.h"

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/workers.h"

namespace engine {
namespace {

constinit Engine* current = nullptr;

}  // namespace

Engine::Engine(const EngineSettings& settings) : clock(settings.virtualStart), random(settings.seed) {
    if (current) throw InvalidOperationError("Another engine is still running");
    current = this;
}

Engine::~Engine() {
    // FindSystem creates nothing, unlike System, so a run without workers does not create them
    // just to stop them.
    if (auto* workers = FindSystem<Workers>()) workers->Stop();
    LogFailureOf(shuttingDown);
    EndLifetime();
    for (PhaseWork& phase : phases_) {
        for (const Waiter& waiter : std::exchange(phase.waiters, {})) waiter.task->Cancel();
        phase.subscribers.Clear();
    }
    while (!systems_.empty()) {
        // A system can still be found while its destructor runs.
        auto [id, system] = std::move(systems_.back());
        // Popped before it is destroyed, so a system installed by that destructor lands at the
        // back and goes next.
        systems_.pop_back();
        system.reset();
        systemById_.erase(id);
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw InvalidOperationError("No engine is running");
    return *current;
}

void Engine::Step(double seconds) {
    clock.BeginFrame(seconds);
    Run(Phase::Input);
    Run(Phase::Start);
    while (clock.BeginFixedStep()) {
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
    }
    for (const Phase phase : {Phase::Interpolation, Phase::Update, Phase::Tweens, Phase::LateUpdate,
                              Phase::EndOfFrame, Phase::Destruction, Phase::Drawing}) {
        Run(phase);
    }
}

void Engine::OnPhase(Phase phase, const Callback<>& callback) {
    phases_[static_cast<int>(phase)].subscribers.Add(callback);
}

void Engine::Run(Phase phase) {
    PhaseWork& work = phases_[static_cast<int>(phase)];
    LogFailureOf(work.subscribers);

    // Tasks that start waiting during this walk are not part of it.
    polling_.swap(work.waiters);
    for (Waiter& waiter : polling_) {
        if (waiter.task->Status() != TaskStatus::Pending) continue;
        try {
            if (!waiter.isOver()) {
                work.waiters.push_back(std::move(waiter));
                continue;
            }
        } catch (...) {
            // Resuming hands the exception to the task through this slot, unless the condition has
            // already ended the task.
            if (waiter.task->Status() == TaskStatus::Pending) *waiter.error = std::current_exception();
        }
        waiter.task->Resume();
    }
    polling_.clear();
}

void* Engine::FindSystem(TypeId id) const {
    const auto found = systemById_.find(id);
    return found == systemById_.end() ? nullptr : found->second;
}

void Engine::AddSystem(TypeId id, std::shared_ptr<void> system) {
    // The map comes first, so a duplicate is refused before the owning list changes.
    if (!systemById_.emplace(id, system.get()).second) {
        throw InvalidOperationError("{} is already installed", id.Name());
    }
    systems_.emplace_back(id, std::move(system));
}

// The engine is looked up before Suspend, so without a run this throws before the task is
// suspended. The address of `error` is kept with the waiter, so it must stay valid while the task
// waits.
void detail::Schedule(TaskState& task, Wait wait, std::exception_ptr& error) {
    auto& waiters = Engine::Current().phases_[static_cast<int>(wait.phase)].waiters;
    if (auto suspended = task.Suspend()) {
        waiters.push_back({std::move(suspended), std::move(wait.isOver), &error});
    }
}

}  // namespace engine
