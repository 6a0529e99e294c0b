/*
 * Answers questions about a range, treating a pair as two arguments where a function takes them.
 * The searches, extremes, `Aggregate`, `ToDictionary` and `Unzip` walk their input before they
 * return, while `OrderBy`, `GroupBy` and `LimitGroups` return a recipe that does its work when
 * walked. The searches share one path: a helper gives an optional match, which `RequireMatch`
 * turns into an error when empty and the `OrDefault` forms turn into a default value.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/collections/dictionaries.h"
#include "framework/collections/lazy.h"

// Queries made for sequences of pairs: their functions take a pair's two fields, or else the element whole.
// `Where`, `Select` and `SelectMany` are in lazy.h; `ForEach`, `SafeForEach` and `Split` come with lists.h.

// NOLINTBEGIN(*-capturing-lambda-coroutines): each walk keeps its recipe alive.
namespace kivo {
namespace detail {

template <class T>
T RequireMatch(std::optional<T> found) {
    if (!found) throw engine::InvalidOperationError("Sequence contains no matching element");
    return std::move(*found);
}

// Walks on after a match, since a later one may replace it or, with `mustBeOnly`, break the rule.
// For even numbers in 1, 2, 3, 4 it holds 2 and then 4; with `mustBeOnly` it throws on reaching 4.
template <class R>
std::optional<ElementOf<R>> FindLast(R&& range, auto& predicate, bool mustBeOnly) {
    std::optional<ElementOf<R>> found;
    ForEach(range, [&](const auto& item) {
        if (!Apply(predicate, item)) return;
        if (found && mustBeOnly)
            throw engine::InvalidOperationError("Sequence contains more than one matching element");
        // `emplace` builds the copy afresh, so elements that cannot be assigned, such as pairs
        // with a const first, work too.
        found.emplace(item);
    });
    return found;
}

template <class R, class F, class Result = ResultOf<F, R>>
Result Extreme(R&& range, F& selector, auto isBetter) {
    std::optional<Result> best;
    ForEach(range, [&](const auto& item) {
        Result result = Apply(selector, item);
        // Nulls are dropped before the comparison, so `isBetter` never sees one. It is strict, so
        // of equal results the first stays.
        if (Item::IsNotNull(result) && (!best || isBetter(result, *best))) best.emplace(std::move(result));
    });
    if (best) return *best;
    if constexpr (Nullable<Result>) return Result{};
    throw engine::InvalidOperationError("Sequence contains no elements");
}

}  // namespace detail

auto First(std::ranges::input_range auto&& tuples, auto&& predicate) {
    return detail::RequireMatch(detail::FindFirst(tuples, predicate));
}

template <std::ranges::input_range R>
auto FirstOrDefault(R&& tuples, auto&& predicate) {
    // A match that equals the default value cannot be told from no match. The default is built
    // even when there is a match, so the element type must have one.
    return detail::FindFirst(tuples, predicate).value_or(ElementOf<R>{});
}

auto Last(std::ranges::input_range auto&& tuples, auto&& predicate) {
    return detail::RequireMatch(detail::FindLast(tuples, predicate, false));
}

template <std::ranges::input_range R>
auto LastOrDefault(R&& tuples, auto&& predicate) {
    return detail::FindLast(tuples, predicate, false).value_or(ElementOf<R>{});
}

auto Single(std::ranges::input_range auto&& tuples, auto&& predicate) {
    return detail::RequireMatch(detail::FindLast(tuples, predicate, true));
}

template <std::ranges::input_range R>
auto SingleOrDefault(R&& tuples, auto&& predicate) {
    // Only the absence of a match gives the default; a second match still throws.
    return detail::FindLast(tuples, predicate, true).value_or(ElementOf<R>{});
}

bool Any(std::ranges::input_range auto&& tuples, auto&& predicate) {
    return IndexOf(tuples, predicate) >= 0;
}

bool All(std::ranges::input_range auto&& tuples, auto&& predicate) {
    // Looks for an element that fails, so an empty range gives true.
    return !Any(tuples, [&](const auto& item) { return !detail::Apply(predicate, item); });
}

/// Null results are skipped. With nothing left the answer is null, or an error if it cannot be null.
auto Min(std::ranges::input_range auto&& tuples, auto&& selector) {
    return detail::Extreme(tuples, selector, std::less{});
}

auto Max(std::ranges::input_range auto&& tuples, auto&& selector) {
    return detail::Extreme(tuples, selector, std::greater{});
}

// `seed` is the caller's value copied, and each result is converted back to its type: with an
// `int` seed of 0, a `func` that returns 0.5 leaves 0.
auto Aggregate(std::ranges::input_range auto&& tuples, auto seed, auto&& func) {
    ForEach(tuples,
            [&](const auto& first, const auto& second) { seed = func(std::move(seed), first, second); });
    return seed;
}

/// Throws `ArgumentError` for a repeated first.
template <std::ranges::input_range R, class Pair = ElementOf<R>>
auto ToDictionary(R&& tuples) {
    // The pairs of a map have a const first, which is stripped here so that the new dictionary has
    // a plain key type.
    engine::OrderedMap<std::remove_const_t<typename Pair::first_type>, typename Pair::second_type> dictionary;
    for (const auto& [key, value] : tuples) Add(dictionary, key, value);
    return dictionary;
}

template <std::ranges::input_range R, class Pair = ElementOf<R>>
auto Unzip(R&& tuples) {
    std::pair<std::vector<std::remove_const_t<typename Pair::first_type>>,
              std::vector<typename Pair::second_type>>
        lists;
    for (const auto& [first, second] : tuples) {
        lists.first.push_back(first);
        lists.second.push_back(second);
    }
    return lists;
}

/// Lazy and stable; each key is worked out once per walk.
template <std::ranges::input_range R, class F, class T = ElementOf<R>>
Sequence<T> OrderBy(R&& tuples, F keySelector) {
    return Sequence<T>([source = AsSequence(std::forward<R>(tuples)), keySelector](WalkScope&) -> Steps<T> {
        auto items = ToList(source);
        // Each entry is (position, key). The counter is made anew in each walk, so positions start
        // at 0 and can index `items`. All keys are ready before the first element is moved out
        // below.
        auto order = ToList(Enumerate(Select(items, keySelector)));
        // The sort itself is not stable; the position as second criterion makes it so. Keys 5, 2,
        // 5 become (0, 5), (1, 2), (2, 5) and leave in the order 1, 0, 2.
        std::ranges::sort(order, std::less{},
                          [](const auto& entry) { return std::tie(entry.second, entry.first); });
        for (const auto& entry : order) co_yield std::move(items[entry.first]);
    });
}

template <class K, class T>
struct Group {
    K Key;
    std::vector<T> elements;

    // Makes the group itself a range of its elements, so the result of `GroupBy` can go straight
    // into `LimitGroups`.
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }
};

/// Lazy; the groups come in the order in which their keys first appear.
template <std::ranges::input_range R, class F, class K = detail::ResultOf<F, R>,
          class G = Group<K, ElementOf<R>>>
Sequence<G> GroupBy(R&& tuples, F keySelector) {
    return Sequence<G>(
        [source = AsSequence(std::forward<R>(tuples)), keySelector](WalkScope& scope) -> Steps<G> {
            engine::OrderedMap<K, std::vector<ElementOf<R>>> groups;
            // The source must end before the first group is yielded, as any later element may
            // still join it. Keyed by remainder of 2, the numbers 1, 2, 3 give 1: {1, 3} and then
            // 0: {2}.
            for (auto& item : scope.Open(source)) groups[detail::Apply(keySelector, item)].push_back(item);
            for (auto& [key, elements] : groups) co_yield G{key, std::move(elements)};
        });
}

/// Lazy: of each group, as many elements as `getCountAllowed` says of its first.
template <std::ranges::input_range R, class F>
auto LimitGroups(R&& groups, F getCountAllowed) {
    return SelectMany(std::forward<R>(groups), [getCountAllowed](const auto& group) {
        const auto first = EnumerableElementAt(group, 0);
        // Groups from `GroupBy` hold at least one element; an empty one from elsewhere throws when
        // the walk reaches it, not at the call.
        if (!first) throw engine::InvalidOperationError("Sequence contains no elements");
        return Take(group, detail::Apply(getCountAllowed, *first));
    });
}

}  // namespace kivo
// NOLINTEND(*-capturing-lambda-coroutines)
