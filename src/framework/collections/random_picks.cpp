/*
 * Draws positions, weighted indexes and lists of numbers. The weighted draws and
 * `GetRandomListInt` use the game's own source and so advance it, while `DrawPositions` uses the
 * generator it is handed.
 */
#include "framework/collections/random_picks.h"

#include <numeric>
#include <utility>

#include "engine/core/engine.h"

namespace kivo {
namespace {

struct Shuffler {
    /// Seeded through a copy, which leaves the game's source where it was.
    engine::Random random{engine::Random(engine::GameRandom())()};
};

}  // namespace

engine::Random& detail::PositionSource() {
    return engine::GameRandom();
}

engine::Random& detail::OrderSource() {
    return engine::System<Shuffler>().random;
}

std::vector<int> detail::DrawPositions(int count, int amount, engine::Random& random) {
    amount = std::clamp(amount, 0, count);
    std::vector<int> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    // Swaps one of the positions not yet drawn into place `i` and leaves earlier picks alone, so
    // none repeats. With `count` 4, drawing 2 and then 3 turns 0, 1, 2, 3 into 2, 1, 0, 3 and 2,
    // 3, 0, 1, giving 2, 3.
    for (int i = 0; i < amount; ++i) std::swap(positions[i], positions[random.Range(i, count)]);
    positions.resize(amount);
    return positions;
}

std::size_t detail::DrawWeighted(std::span<const int> weights) {
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (!std::in_range<int>(total)) throw engine::OutOfRangeError("The total of the weights overflows");
    std::int64_t rest = PositionSource().Range(0, static_cast<int>(total));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // With weights 2, 3, 5 a draw of 4 falls to 2 and then -1, which picks index 1. A weight
        // of 0 is never picked.
        rest -= weights[i];
        if (rest < 0) return i;
    }
    return weights.size();
}

std::size_t detail::DrawWeighted(std::span<const float> weights) {
    float rest = PositionSource().Range(
        0.0f, static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0.0)));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        rest -= weights[i];
        if (rest < 0) return i;
    }
    // The size stands for no pick: the weights are empty, or rounding left `rest` at 0 or above.
    return weights.size();
}

std::vector<int> GetRandomListInt(int amount, int rangeMin, int rangeMax) {
    return ToList(
        IterTools::Repeat([=] { return detail::PositionSource().Range(rangeMin, rangeMax); }, amount));
}

}  // namespace kivo
