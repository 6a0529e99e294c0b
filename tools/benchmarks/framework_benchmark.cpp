// The framework's per-frame paths: how long they take, and that they allocate nothing.

#include <atomic>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "framework/assets/game_assets.h"
#include "framework/injection/container_adapter.h"
#include "framework/injection/container_wrapper.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/signals/signal_bus.h"
#include "framework/signals/signal_bus_installer.h"

namespace {

// Initialized at compile time, because operator new below may already run while other static
// objects are being constructed.
constinit std::atomic<std::int64_t> allocations = 0;

struct PingSignal {};

struct Listener final : kivo::ITickable, engine::Owner {
    // DoNotOptimize keeps the compiler from dropping the increment, which nothing else reads.
    void Tick() override { benchmark::DoNotOptimize(++calls); }

    int calls = 0;

    DESCRIBE(Listener, (ITickable))
};

/// A scope with a bus and ten ticking listeners.
struct Rig {
    Rig() {
        engine::ContainerBuilder builder;
        builder.Register<kivo::ContainerWrapper>().AsImplementedInterfaces();
        builder.Register<kivo::ContainerAdapter>().AsImplementedInterfaces();
        kivo::SignalBusInstaller::RegisterSignalBus(builder);
        // The interfaces let the container tick the listeners; AsSelf() lets a benchmark find them
        // by their own type.
        for (int i = 0; i < 10; ++i) builder.Register<Listener>().AsImplementedInterfaces().AsSelf();
        container = std::make_shared<engine::Container>(std::move(builder), nullptr);
        container->Build();
    }

    // Declared before the container, so it is destroyed after it.
    engine::Engine engine;
    std::shared_ptr<engine::Container> container;
};

// Runs the step three times first, so that one-time allocations such as growing buffers are not
// counted. The counter is the total over all iterations, not an average, so a single stray
// allocation shows.
void Measure(benchmark::State& state, const auto& step) {
    for (int warmUp = 0; warmUp < 3; ++warmUp) step();
    const std::int64_t before = allocations;
    for ([[maybe_unused]] auto iteration : state) step();
    state.counters["allocations"] = static_cast<double>(allocations - before);
}

void SignalToTenSubscribers(benchmark::State& state) {
    Rig rig;
    auto& bus = rig.container->Resolve<kivo::SignalBus>();
    for (Listener* listener : rig.container->ResolveLocal<Listener>()) {
        bus.Subscribe<PingSignal>({listener, &Listener::Tick});
    }
    Measure(state, [&] { bus.Fire<PingSignal>(); });
}
BENCHMARK(SignalToTenSubscribers);

void FrameWithTenTickables(benchmark::State& state) {
    Rig rig;
    Measure(state, [&] { rig.engine.Step(1.0 / 60); });
}
BENCHMARK(FrameWithTenTickables);

void WarmSpawnAndRecycle(benchmark::State& state) {
    Rig rig;
    kivo::GameAssets assets;
    kivo::ObjectPoolManager pools(assets);
    const kivo::PoolTemplate spark = engine::ObjectTemplate::FromText(R"({"children": [{}]})");
    // The object goes back to the pool at once, so after the warm-up each spawn can reuse it. The
    // frame step is part of the measured time.
    Measure(state, [&] {
        pools.Recycle(pools.Spawn(spark));
        rig.engine.Step(1.0 / 60);
    });
}
BENCHMARK(WarmSpawnAndRecycle);

}  // namespace

// Replaces the global operator for the whole program, so allocations by the libraries count too.
// The default array form also ends up here.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Must stay paired with the malloc above, as must the sized form below.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
