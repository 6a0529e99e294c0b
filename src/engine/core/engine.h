#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/type_id.h"

namespace engine {

struct EngineSettings {
    std::uint64_t seed = 1;
    /// Makes the run repeatable: the wall clock starts here, and each frame waits for the worker threads.
    std::optional<DateTime> virtualStart;
};

/// One run of the game: its clock, its frame loop and its systems. There is one at a time, and nothing of a
/// run outlives it, so a process can start the game again and again.
class Engine final : public Owner {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();

    /// Throws outside a run.
    static Engine& Current();

    /// Runs one frame that lasted `seconds`.
    void Step(double seconds);
    /// Subscribers run at that phase of every frame, before the tasks that wait for it.
    void OnPhase(Phase phase, const Callback<>& callback);

    /// The run's one T, default-constructed at first use. Systems die in reverse order of creation.
    template <class T>
    T& System() {
        T* system = FindSystem<T>();
        return system ? *system : Install(std::make_shared<T>());
    }
    template <class T>
    T* FindSystem() const {
        return static_cast<T*>(FindSystem(TypeId::Of<T>()));
    }
    /// Supplies a system that needs arguments, or an implementation of an interface, before its first use.
    template <class T>
    T& Install(std::shared_ptr<T> system) {
        AddSystem(TypeId::Of<T>(), system);
        return *system;
    }

    Clock clock;
    Random random;
    /// The run is ending; its workers have stopped and every system still stands.
    Event<> shuttingDown;

private:
    friend void detail::Schedule(TaskState& task, Wait wait, std::exception_ptr& error);

    struct Waiter {
        std::shared_ptr<TaskState> task;
        std::function<bool()> isOver;
        std::exception_ptr* error;
    };

    struct PhaseWork {
        Event<> subscribers;
        std::vector<Waiter> waiters;
    };

    void Run(Phase phase);
    void* FindSystem(TypeId id) const;
    void AddSystem(TypeId id, std::shared_ptr<void> system);

    std::array<PhaseWork, static_cast<int>(Phase::Drawing) + 1> phases_;
    std::vector<Waiter> polling_;
    std::vector<std::pair<TypeId, std::shared_ptr<void>>> systems_;
    std::unordered_map<TypeId, void*> systemById_;
};

template <class T>
T& System() {
    return Engine::Current().System<T>();
}

inline Clock& Time() {
    return Engine::Current().clock;
}

/// The seeded source for whatever affects play. Purely visual effects keep their own.
inline Random& GameRandom() {
    return Engine::Current().random;
}

inline void OnPhase(Phase phase, const Callback<>& callback) {
    Engine::Current().OnPhase(phase, callback);
}

/// The owner of the few operations that must outlive whoever starts them, such as a scene change.
inline Lifetime WholeRun() {
    return Engine::Current().GetLifetime();
}

}  // namespace engine
