// One step of a stroke through the car park's terrain, meshes included, for terrains of different sizes.

#include <algorithm>
#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>

#include "game/car_park/terrain/destructible_terrain.h"

namespace {

void CarveOneSegment(benchmark::State& state) {
    engine::Engine engine;
    auto& terrain = engine::CreateObject("Terrain").AddComponent<drivlo::DestructibleTerrain>();
    terrain.resolutionX = terrain.resolutionY = static_cast<int>(state.range(0));
    terrain.simplifyEpsilonPercent = 1;
    terrain.CreateMap();

    // A spiral out from the middle, so that every step cuts fresh ground.
    const auto along = [middle = static_cast<float>(state.range(0)) / 2](int step) {
        const float angle = std::sqrt(static_cast<float>(step) * 1.5f);
        return middle + angle * 0.4f * engine::Vec2(std::cos(angle), std::sin(angle));
    };
    std::vector<double> microseconds;
    for (int step = 1; [[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        terrain.ExecuteClip(drivlo::ClipCapsule(along(step), along(step + 1), 1, 16));
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        ++step;
    }
    std::ranges::sort(microseconds);
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
}
BENCHMARK(CarveOneSegment)->Arg(30)->Arg(100)->Arg(300)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
