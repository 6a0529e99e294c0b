#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "framework/collections/iter_tools.h"
#include "framework/collections/search.h"

// Everything here draws from the run's seeded sources. The lazy results draw anew at every walk.

// NOLINTBEGIN(*-capturing-lambda-coroutines): each walk keeps its recipe alive.
namespace kivo {
namespace detail {

/// Positions and weights come from the game's source; orders from one of their own, so that shuffling a list
/// for display never changes what the game draws next.
engine::Random& PositionSource();
engine::Random& OrderSource();

/// `amount` different positions below `count`, or all of them, in random order.
std::vector<int> DrawPositions(int count, int amount, engine::Random& random);
/// The position that a weighted draw lands on; the number of weights when it lands on none.
std::size_t DrawWeighted(std::span<const int> weights);
std::size_t DrawWeighted(std::span<const float> weights);

}  // namespace detail

/// Throws `OutOfRangeError` for an empty list.
template <IndexedList R>
ElementOf<R> Random(R&& list, engine::Random& random) {
    if (std::ranges::empty(list)) throw engine::OutOfRangeError("The list is empty");
    return std::ranges::begin(list)[random.Range(0, Count(list))];
}

auto RandomElement(IndexedList auto&& list) {
    return Random(list, detail::PositionSource());
}

/// The elements at `amount` different positions, or at all of them if there are fewer.
template <IndexedList R>
std::vector<ElementOf<R>> GetListRandom(R&& seedData, int amount) {
    if (amount > 0 && std::ranges::empty(seedData)) throw engine::OutOfRangeError("The list is empty");
    std::vector<ElementOf<R>> picks;
    for (const int position : detail::DrawPositions(Count(seedData), amount, detail::PositionSource())) {
        picks.push_back(std::ranges::begin(seedData)[position]);
    }
    return picks;
}

/// `rangeMax` is excluded, and numbers may repeat.
std::vector<int> GetRandomListInt(int amount, int rangeMin = 0, int rangeMax = 100);

/// Lazy: at most `count` elements, in random order.
template <std::ranges::input_range R, class T = ElementOf<R>>
Sequence<T> Sample(R&& range, int count) {
    return Sequence<T>([source = AsSequence(std::forward<R>(range)), count](WalkScope&) -> Steps<T> {
        auto items = ToList(source);
        for (const int position : detail::DrawPositions(Count(items), count, detail::OrderSource())) {
            co_yield std::move(items[position]);
        }
    });
}

template <std::ranges::input_range R>
auto Shuffle(R&& range) {
    return Sample(std::forward<R>(range), std::numeric_limits<int>::max());
}

template <std::ranges::input_range R>
auto ShuffleSource(R&& source) {
    return Shuffle(std::forward<R>(source));
}

template <std::ranges::input_range R>
auto PickRandom(R&& source, int count) {
    return Sample(std::forward<R>(source), count);
}

/// Throws `InvalidOperationError` for an empty source.
template <std::ranges::input_range R>
ElementOf<R> PickRandom(R&& source) {
    auto pick = Sample(source, 1).Open().Next();
    if (!pick) throw engine::InvalidOperationError("Sequence contains no elements");
    return std::move(*pick);
}

template <std::ranges::input_range R>
ElementOf<R> PickRandomOrDefault(R&& source, ElementOf<R> defaultValue = {}) {
    return Sample(source, 1).Open().Next().value_or(std::move(defaultValue));
}

/// Exactly `count` elements, a short source being made up with `defaultValue`. Reads the source at once.
template <std::ranges::input_range R>
auto PickRandomOrDefault(R&& source, int count, const ElementOf<R>& defaultValue) {
    auto items = ToList(source);
    while (Count(items) < count) items.push_back(defaultValue);
    return Sample(std::move(items), count);
}

/// As `RandomElement` for a list, which draws from the game's source, and as `PickRandom` for any other
/// range.
template <std::ranges::input_range R>
ElementOf<R> Choice(R&& range) {
    if constexpr (IndexedList<R>) {
        return RandomElement(range);
    } else {
        return PickRandom(range);
    }
}

/// One element, as likely as its `int` or `float` weight. Throws `InvalidOperationError` when all weights are
/// zero or the draw lies beyond the shorter range, and `OutOfRangeError` when `int` weights overflow.
template <std::ranges::input_range R>
ElementOf<R> Choice(R&& range, std::ranges::input_range auto&& weights) {
    const auto weightList = ToList(weights);
    const std::size_t chosen = detail::DrawWeighted(weightList);
    // Rounding can carry a draw past the last `float` weight; it then goes to the last item with a chance.
    // Whole weights land past the last only when some are negative, and then choose nothing.
    constexpr bool kRounds = std::floating_point<ElementOf<decltype(weightList)>>;
    std::optional<ElementOf<R>> found;
    for (std::size_t index = 0; auto& [item, weight] : IterTools::StrictZip(range, weightList)) {
        if (weight > 0 && (kRounds || index == chosen)) found.emplace(std::move(item));
        if (index++ == chosen) break;
    }
    if (!found) throw engine::InvalidOperationError("Sequence contains no matching element");
    return std::move(*found);
}

}  // namespace kivo
// NOLINTEND(*-capturing-lambda-coroutines)
